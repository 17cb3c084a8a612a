// birdclaw: the game in a window.
#include <cstdio>

#include "app/desktop/game_window.h"
#include "app/desktop/heap_limits.h"
#include "app/script/header.h"

int main(int argc, char** argv) {
    bc::desktop::keepHeapLimits();
    bc::desktop::SettingsResult settings = bc::desktop::readSettings(argc, argv);
    std::fputs(settings.output.c_str(), stdout);
    // An error text alone does not end the run; only the start flag decides that.
    if (!settings.error.empty()) std::fprintf(stderr, "%s\n", settings.error.c_str());
    if (!settings.start) return settings.exitCode;

    bc::desktop::WindowOptions options;
    options.settings = settings.options;
    if (!options.settings.script.empty()) {
        std::string error;
        // A script that cannot be read, or whose head is refused, ends the program before any
        // window is made.
        if (!bc::script::readScriptFile(options.settings.script, options.scriptText, error)) {
            std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
            return bc::desktop::kBadUsageExit;
        }
        // A recording's head sets the game it replays.
        if (!bc::script::applyHead(bc::script::headArguments(options.scriptText), options.settings,
                                   error)) {
            std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
            return bc::desktop::kBadUsageExit;
        }
    }
    // Copied only after the script's head has been applied, because applyHead is handed these
    // settings to change; copied earlier, the window could get the command line's seed instead of
    // the recording's.
    options.seed = options.settings.seed;
    options.reportTiming = options.settings.reportTiming;
    bc::desktop::GameWindow window(std::move(options));
    return window.run();
}
