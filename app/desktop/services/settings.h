#pragma once
// The desktop game's command line and environment, read once at start. Nothing here
// prints or exits: the caller writes the texts and ends with the exit code.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace bc::desktop {

struct DesktopOptions {
    GameSettings game;  // both values already checked
    bool adsEnabled = true;
    std::string cpu;     // empty: the build's own family
    std::string script;  // empty: an ordinary game
    bool stay = false;   // keep the window open when the script ends
    bool trace = false;  // the game's debug trace lines on standard error
};

struct SettingsResult {
    DesktopOptions options;
    bool start = true;  // false: write the texts below and end with exitCode
    int exitCode = 0;
    std::string output;  // for standard output (--help, --version)
    std::string error;   // one line for standard error, with no newline
};

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

inline constexpr const char* kAdUnitEnv = "BIRDCLAW_AD_UNIT";
inline constexpr const char* kMoreGamesHostEnv = "BIRDCLAW_MORE_GAMES_HOST";
inline constexpr const char* kTraceEnv = "BIRDCLAW_TRACE";
inline constexpr int kBadUsageExit = 2;

// args: the arguments after the program name. The command line wins over the
// environment; an empty environment variable counts as unset.
SettingsResult readSettings(const std::vector<std::string>& args, const EnvLookup& env);

// The same on the process's own arguments and environment.
SettingsResult readSettings(int argc, const char* const* argv);

std::string usageText();

}  // namespace bc::desktop
