// birdclaw: the game in a window.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/desktop/game_window.h"
#include "app/headless/script_line.h"

namespace {

constexpr const char* kWindowUsage =
    "\n"
    "window options:\n"
    "  --seed N          seed of the random source (default: a new one each run)\n"
    "  --report-timing   say on standard error how long the first frame took\n"
    "\n"
    "keys: Enter starts, Down fires, Up cuts, Escape is the back key,\n"
    "F11 or Alt+Enter toggles fullscreen.\n";

// Takes the options only the window knows out of args; false with a message on a bad one.
bool takeWindowOptions(std::vector<std::string>& args, bc::desktop::WindowOptions& out,
                       std::string& error) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--report-timing") {
            out.reportTiming = true;
        } else if (args[i] == "--seed") {
            std::uint64_t seed = 0;
            if (i + 1 >= args.size() || !bc::headless::parseUnsigned(args[i + 1], seed)) {
                error = "--seed needs a whole number, 0 or more";
                return false;
            }
            out.seed = seed;
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    args = std::move(rest);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bc::desktop::WindowOptions options;
    std::string error;
    if (!takeWindowOptions(args, options, error)) {
        std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
        return bc::desktop::kBadUsageExit;
    }
    std::vector<const char*> rest{argv[0]};
    bool help = false;
    for (const std::string& a : args) {
        rest.push_back(a.c_str());
        help = help || a == "--help" || a == "-h";
    }
    bc::desktop::SettingsResult settings = bc::desktop::readSettings(int(rest.size()), rest.data());
    if (!settings.output.empty()) {
        std::fputs(settings.output.c_str(), stdout);
        if (help) std::fputs(kWindowUsage, stdout);
    }
    if (!settings.error.empty()) std::fprintf(stderr, "%s\n", settings.error.c_str());
    if (!settings.start) return settings.exitCode;
    options.settings = settings.options;
    if (!options.settings.script.empty()) {
        std::ifstream in(options.settings.script);
        if (!in) {
            std::fprintf(stderr, "birdclaw: cannot read script %s\n",
                         options.settings.script.c_str());
            return bc::desktop::kBadUsageExit;
        }
        std::ostringstream text;
        text << in.rdbuf();
        options.scriptText = text.str();
    }
    bc::desktop::GameWindow window(std::move(options));
    return window.run();
}
