// birdclaw: the game in a window.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_app.h"
#include "app/desktop/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bc::desktop::DesktopOptions options;
    options.services.seed =
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string error;
    if (!bc::desktop::parseOptions(args, options, error)) {
        std::fprintf(stderr, "birdclaw: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(bc::desktop::usageText(), stdout);
        return 0;
    }
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "birdclaw: cannot read script %s\n", options.script.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        options.scriptText = text.str();
    }
    bc::desktop::DesktopApp app(std::move(options));
    return app.run();
}
