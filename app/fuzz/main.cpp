// birdclaw-fuzz: many games of random input, the game's invariants checked after every
// tick; a game that breaks one is written as a script for the headless driver.
#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/fuzz/fuzzer.h"
#include "app/options/options.h"
#include "app/script/header.h"

namespace {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const bc::options::Program& fuzzProgram() {
    using bc::options::Flag;
    static const bc::options::Program program{
        "birdclaw-fuzz",
        "Plays games with random keys, pointer moves, presses, releases, clicks, adverts\n"
        "and stretches of the scripted player, and checks the game's invariants after\n"
        "every tick. A game that breaks one is written as a script; replay it with\n"
        "birdclaw-headless --script FILE, or check it again with --script FILE here.",
        {Flag::Games, Flag::Seconds, Flag::GameTicks, Flag::Seed, Flag::Out, Flag::Script},
        "1",
        "\nexit status: 0 when every game kept the invariants, 1 when one broke,\n"
        "2 on a bad option.\n",
        false};
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    bc::options::Parsed parsed = bc::options::parse(fuzzProgram(), argc, argv);
    std::fputs(parsed.output.c_str(), stdout);
    if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
    // The parser decides whether there is anything to run and with which status to leave
    // otherwise. Its output and error text are printed before this, so they appear on either path.
    if (!parsed.start) return parsed.exitCode;
    const bc::options::Options& o = parsed.options;

    // A given script replaces the random games altogether: it is played once under the rules and
    // the program returns. A file that cannot be read exits as bad usage, which keeps it apart
    // from a broken rule, status 1.
    if (!o.script.empty()) {
        std::string text, error;
        if (!bc::script::readScriptFile(o.script, text, error)) {
            std::fprintf(stderr, "birdclaw-fuzz: %s\n", error.c_str());
            return bc::options::kBadUsageExit;
        }
        std::optional<std::string> broken = bc::fuzz::checkScript(text);
        if (!broken) {
            std::printf("birdclaw-fuzz: %s kept every rule\n", o.script.c_str());
            return 0;
        }
        std::fprintf(stderr, "birdclaw-fuzz: %s: %s\n", o.script.c_str(), broken->c_str());
        return 1;
    }

    bc::fuzz::Settings settings;
    // The seed is optional rather than zero by default, so an explicit seed of 0 is used as given.
    settings.seed = o.seed.value_or(1);
    // Here zero means "not given": the count falls back to 100, and a zero `gameTicks` below
    // leaves the 12000 set in Settings. Zero seconds is passed on as it is, because there it means
    // no time limit.
    settings.games = o.games ? o.games : 100;
    settings.seconds = o.seconds;
    if (o.gameTicks) settings.gameTicks = o.gameTicks;
    const std::string out = o.out.empty() ? "birdclaw-fuzz-failure.txt" : o.out;

    // A steady clock, so a change of the system time during a long run cannot distort the figure.
    auto start = std::chrono::steady_clock::now();
    bc::fuzz::Outcome r = bc::fuzz::run(settings);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The casts match `%llu` on platforms where a 64-bit count is a plain unsigned long.
    std::printf("birdclaw-fuzz: %llu games, %llu ticks, %llu back to the menu in %.1f s\n",
                static_cast<unsigned long long>(r.games), static_cast<unsigned long long>(r.ticks),
                static_cast<unsigned long long>(r.menuReturns), took);
    if (!r.failure) return 0;
    std::ofstream(out) << r.failure->script;
    std::fprintf(stderr,
                 "birdclaw-fuzz: game %llu broke a rule: %s\n"
                 "  written to %s; replay: birdclaw-headless --script %s\n",
                 static_cast<unsigned long long>(r.games), r.failure->rule.c_str(), out.c_str(),
                 out.c_str());
    return 1;
}
