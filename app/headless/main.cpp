// birdclaw-headless: the game without a window, driven by a script.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options/options.h"
#include "app/script/header.h"
#include "app/script/session.h"
#if BIRDCLAW_HAVE_CAIRO
#include "render/cairo_png.h"
#endif

namespace {

constexpr const char* kName = "birdclaw-headless";

const bc::options::Program& driverProgram() {
    using bc::options::Flag;
    static const bc::options::Program program{
        kName,
        "Runs the game without a window and executes a script, one command a line\n"
        "('#' starts a comment), from --script FILE or standard input. Every service\n"
        "call prints a line as it happens.",
        {Flag::Seed, Flag::Cpu, Flag::NoAds, Flag::Script, Flag::AdUnit, Flag::MoreGamesHost},
        "1",
        bc::script::commandHelp()};
    return program;
}

// Written by length, not as a format or a C string, so percent signs and zero bytes come out
// unchanged. Flushing is left to main, once after each script line.
void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int refuse(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kName, line.c_str());
    return bc::options::kBadUsageExit;
}

}  // namespace

// Options come first, then the head of the script, then the session built from both, and last the
// commands. The session copies its options when it is set up, so whatever the head changes must be
// applied before that.
int main(int argc, char** argv) {
    bc::options::Parsed parsed = bc::options::parse(driverProgram(), argc, argv);
    std::fputs(parsed.output.c_str(), stdout);
    if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
    if (!parsed.start) return parsed.exitCode;
    bc::options::Options& o = parsed.options;

    std::istringstream fromFile;
    std::istream* in = &std::cin;
    if (!o.script.empty()) {
        std::string text, error;
        if (!bc::script::readScriptFile(o.script, text, error)) return refuse(error);
        fromFile.str(std::move(text));
        in = &fromFile;
    }

    // The head of the script is read before the game starts: it may set the game's options.
    std::vector<std::string> head;
    std::vector<std::string> headArgs;
    std::string line;
    bool more = false;
    // The line that ends the head has already been taken from the stream, and standard input
    // cannot be rewound, so it is stored too and run with the rest. Two head lines followed by
    // `tick 5` leave three lines in `head` and `more` true; input that ends within the head leaves
    // `more` false.
    while ((more = bool(std::getline(*in, line)))) {
        head.push_back(line);
        if (!bc::script::headLine(line, headArgs)) break;
    }
    std::string error;
    if (!bc::script::applyHead(headArgs, o, error)) {
        // The interpreter names the line when it runs it; here the game has not started.
        return refuse(error);
    }

    bc::HeadlessOptions session;
    session.seed = o.seed.value_or(1);
    session.cpu = o.cpu;
    session.adsSupported = o.adsEnabled;
    session.settings = o.game;
    bc::HeadlessSession game(session, printLine);
    // The driver prints every line at once; a long session keeps none of them.
    game.keepOutput(false);
#if BIRDCLAW_HAVE_CAIRO
    game.setShotHook(
        [](const bc::Stage& stage, const std::string& file) { return bc::writePng(stage, file); });
#endif
    std::fflush(stdout);
    // The game can exit while it starts, and then no line of the script is run.
    if (game.exited()) return 0;

    auto runLine = [&](const std::string& text) {
        bc::CommandResult result = game.run(text);
        // Flushed before the message goes to stderr, so the two keep their order when both go to
        // one place, and a program reading through a pipe sees each result at once.
        std::fflush(stdout);
        if (!result.message.empty()) std::fprintf(stderr, "%s\n", result.message.c_str());
        return result;
    };
    // The head lines go through the interpreter like any others, although their options are
    // already applied. The first result that is not ok ends the run with its own exit code.
    for (const std::string& text : head) {
        bc::CommandResult result = runLine(text);
        if (!result.ok()) return result.exitCode();
    }
    // `more` is tested first, so nothing is read again from input that ended within the head.
    while (more && std::getline(*in, line)) {
        bc::CommandResult result = runLine(line);
        if (!result.ok()) return result.exitCode();
    }
    return 0;
}
