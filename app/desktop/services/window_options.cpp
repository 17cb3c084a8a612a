/*
 * Describes the window program to the shared option parser and sends both readSettings overloads
 * through options::parse with that one description, so the two ways of calling cannot differ in
 * the flags or help they pass.
 */
#include "app/desktop/services/window_options.h"

namespace bc::desktop {

const options::Program& windowProgram() {
    using options::Flag;
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The strings carry their own line breaks and column padding.
    static const options::Program program{
        "birdclaw",
        "Plays the game in a window.",
        {Flag::AdUnit, Flag::MoreGamesHost, Flag::NoAds, Flag::Cpu, Flag::Seed, Flag::Script,
         Flag::Stay, Flag::Record, Flag::ReportTiming, Flag::Trace},
        "a new one each run",
        "  BIRDCLAW_OPENER           program that opens web addresses\n"
        "                            (default xdg-open, or open on macOS)\n"
        "\n"
        "keys: Enter starts, Down fires, Up cuts, Escape is the back key,\n"
        "F11 or Alt+Enter toggles fullscreen.\n"
        "\n"
        "exit status: 0 when the window is closed, 1 when a script's expect fails,\n"
        "2 on a bad option or value or a script line that cannot be run.\n"};
    return program;
}

SettingsResult readSettings(const std::vector<std::string>& args, const EnvLookup& env) {
    return options::parse(windowProgram(), args, env);
}

SettingsResult readSettings(int argc, const char* const* argv) {
    return options::parse(windowProgram(), argc, argv);
}

}  // namespace bc::desktop
