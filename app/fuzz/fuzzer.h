#pragma once
// Plays many games with random input and checks the invariants after every tick and every
// input. A game that breaks one is written as a script the headless driver replays.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bc::fuzz {

struct Settings {
    std::uint64_t seed = 1;
    std::uint64_t games = 100;
    double seconds = 0;               // 0: no time limit
    std::uint64_t gameTicks = 12000;  // the longest game; most are far shorter
};

struct Failure {
    std::string rule;    // what broke
    std::string script;  // the game up to the step that broke it, as a script
};

struct Outcome {
    std::uint64_t games = 0;        // games played
    std::uint64_t ticks = 0;        // ticks checked
    std::uint64_t menuReturns = 0;  // campaigns that went back to the menu
    std::optional<Failure> failure;
};

Outcome run(const Settings& settings);

// One game, from a seed alone: its options and every line it ran, as a script.
struct Game {
    std::optional<std::string> broken;  // the rule it broke, if any
    std::string script;
    std::string finalDump;  // the whole display at its end, as `dump` prints it
    std::uint64_t ticks = 0;
    std::uint64_t menuReturns = 0;
};
Game playGame(std::uint64_t seed, std::uint64_t gameTicks);

// Plays a script (a failure this wrote, a recording) with the rules checked after every
// tick: the first broken one, with the line it broke on, or nothing. A line the driver
// cannot run is reported the same way.
std::optional<std::string> checkScript(const std::string& script);

// Consecutive single `tick` and `autoplay` lines folded into one with a count.
std::vector<std::string> fold(const std::vector<std::string>& lines);

}  // namespace bc::fuzz
