// birdclaw-headless: the game without a window, driven by a script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/options.h"
#include "app/headless/session.h"
#include "birdclaw_version.h"
#if BIRDCLAW_HAVE_CAIRO
#include "render/cairo_png.h"
#endif

namespace {

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bc::headless::DriverOptions options;
    std::string error;
    if (!bc::headless::parseOptions(args, options, error)) {
        std::fprintf(stderr, "birdclaw-headless: %s\n%s", error.c_str(), bc::headless::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(bc::headless::usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("birdclaw-headless %s\n", bc::kVersion);
        return 0;
    }

    std::ifstream file;
    std::istream* in = &std::cin;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::fprintf(stderr, "birdclaw-headless: cannot read %s\n", options.script.c_str());
            return 2;
        }
        in = &file;
    }

    bc::HeadlessSession session(options.session, printLine);
#if BIRDCLAW_HAVE_CAIRO
    session.setShotHook(
        [](const bc::Stage& stage, const std::string& file) { return bc::writePng(stage, file); });
#endif
    std::fflush(stdout);
    if (session.exited()) return 0;

    std::string line;
    while (std::getline(*in, line)) {
        bc::CommandResult result = session.run(line);
        std::fflush(stdout);
        if (result.ok()) continue;
        if (!result.message.empty()) std::fprintf(stderr, "%s\n", result.message.c_str());
        return result.exitCode();
    }
    return 0;
}
