#pragma once
// The command line and environment of every birdclaw program, read once at start by one
// parser, so each option means the same and is checked the same everywhere. Nothing here
// prints or exits: the caller writes the texts and ends with the exit code.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace bc::options {

struct Options {
    GameSettings game;  // both values already checked
    bool adsEnabled = true;
    std::string cpu;                    // empty: the build's own family
    std::optional<std::uint64_t> seed;  // empty: the program's default
    std::string script;                 // empty: none
    std::string record;                 // the window writes its session here
    bool stay = false;                  // keep the window open when the script ends
    bool reportTiming = false;          // say how long the first frame took and how many were shown
    bool trace = false;                 // the game's debug trace lines on standard error
    std::uint64_t games = 0;            // the fuzzer's number of games (0: its default)
    double seconds = 0;                 // the fuzzer's time limit (0: none)
    std::string out;                    // where the fuzzer writes a failing game
    std::uint64_t gameTicks = 0;        // the fuzzer's longest game (0: its default)
};

// The options a program takes. Every program takes --help and --version.
enum class Flag {
    AdUnit,
    MoreGamesHost,
    NoAds,
    Cpu,
    Seed,
    Script,
    Record,
    Stay,
    ReportTiming,
    Trace,
    Games,
    Seconds,
    Out,
    GameTicks,
};

struct Program;
// --help's text: the usage line, every option the program takes and what it adds.
std::string usageText(const Program& program);

struct Program {
    const char* name;               // "birdclaw"
    const char* summary;            // what it does, after the usage line
    std::vector<Flag> flags;        // in the order --help lists them
    const char* seedDefault = "1";  // how --help words the seed's default
    std::string moreHelp;           // text --help adds at the end (commands, keys)
    bool readsEnvironment = true;   // BIRDCLAW_AD_UNIT and BIRDCLAW_MORE_GAMES_HOST
    // What --help writes; nullptr for a program with nowhere to write it (its --help then
    // writes nothing), which leaves the help texts out of that build.
    std::string (*usage)(const Program&) = usageText;
};

struct Parsed {
    Options options;
    bool start = true;  // false: write the texts below and end with exitCode
    int exitCode = 0;
    std::string output;  // for standard output (--help, --version)
    std::string error;   // one line for standard error, with no newline
};

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

inline constexpr const char* kAdUnitEnv = "BIRDCLAW_AD_UNIT";
inline constexpr const char* kMoreGamesHostEnv = "BIRDCLAW_MORE_GAMES_HOST";
inline constexpr const char* kTraceEnv = "BIRDCLAW_TRACE";  // for programs taking --trace
inline constexpr int kBadUsageExit = 2;

// args: the arguments after the program name; `--name VALUE` and `--name=VALUE` both. The
// command line wins over the environment; an empty environment variable counts as unset.
// `--help` and `--version` win over everything else on the line.
Parsed parse(const Program& program, const std::vector<std::string>& args,
             const EnvLookup& env = nullptr);

// The same on the process's own arguments and environment.
Parsed parse(const Program& program, int argc, const char* const* argv);

// The options of `o` that change the game, as arguments: the seed, the processor family
// and --no-ads when the adverts are off. Parsing them again gives the same game.
std::vector<std::string> gameArguments(const Options& o);

}  // namespace bc::options
