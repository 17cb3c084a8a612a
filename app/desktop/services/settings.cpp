/*
 * Turns the command line and the environment into DesktopOptions, or into a text and an exit code
 * when the game is not to start. readSettings walks the arguments once, writing plain options
 * straight into the result and holding the two checked ones in Given. After that walk, choose
 * settles those two against the environment and their defaults, and the trace variable comes last.
 * The first problem met ends the reading, so a result carries at most one error. The argc/argv
 * overload feeds the process's own arguments and environment into the same path.
 */
#include "app/desktop/services/settings.h"

#include <cstdlib>

#include "app/desktop/services/validate.h"
#include "birdclaw_version.h"
#include "platform/headless_services.h"

namespace bc::desktop {

namespace {

// A null field sends the value to Given inside readSettings, where the last branch takes whatever
// is not --ad-unit. A further checked setting would need a branch of its own there.
struct ValueOption {
    const char* flag;
    std::string DesktopOptions::*field;  // nullptr: one of the two checked settings
};

// The checked settings as the command line gave them.
struct Given {
    // Unset means the option was absent. An empty value is refused before it gets here, and a
    // repeated option overwrites the earlier one.
    std::optional<std::string> adUnit;
    std::optional<std::string> host;
};

// Builds a fresh result, so the options read so far are dropped and the caller sees defaults.
SettingsResult refuse(std::string line) {
    SettingsResult r;
    r.start = false;
    r.exitCode = kBadUsageExit;
    r.error = "birdclaw: " + std::move(line);
    return r;
}

// exitCode keeps its 0: asking for the help or the version is a success.
SettingsResult finish(std::string output) {
    SettingsResult r;
    r.start = false;
    r.output = std::move(output);
    return r;
}

// The command line's value, else the environment's, else the default stays in `value`.
// False, with the refusal in `result`, when the chosen value is not of the form it needs.
bool choose(const std::optional<std::string>& given, const char* flag, const char* envName,
            const EnvLookup& env, const char* setting, const char* form,
            bool (*valid)(std::string_view), std::string& value, SettingsResult& result) {
    std::string source = flag;
    // A given value settles the matter without a look at the environment, so a malformed variable
    // does no harm when the option is present. An empty env function counts as no environment,
    // since calling one would throw.
    if (given) {
        value = *given;
    } else if (std::optional<std::string> fromEnv = env ? env(envName) : std::nullopt;
               fromEnv && !fromEnv->empty()) {
        value = *fromEnv;
        source = envName;
    } else {
        return true;  // the default stands
    }
    if (valid(value)) return true;
    // In both calls `value` is a string inside result.options, so the message must be built before
    // this assignment, which puts that string back to its default.
    result = refuse(std::string("bad ") + setting + " " + jsonQuote(value) + " from " + source +
                    ": it must be " + form);
    return false;
}

}  // namespace

// The defaults are spliced in from GameSettings, so the help follows those constants when they
// change.
std::string usageText() {
    return std::string(
               "usage: birdclaw [options]\n"
               "Plays the game in a window.\n"
               "\n"
               "options:\n"
               "  --ad-unit ID             advert unit identifier, the form\n"
               "                           ca-app-pub-NNNNNNNNNNNNNNNN/NNNNNNNNNN\n"
               "                           (default ") +
           GameSettings::kDefaultAdUnitId +
           ")\n"
           "  --more-games-host HOST   host of the more-games page, HOST or HOST:PORT\n"
           "                           (default " +
           GameSettings::kDefaultMoreGamesHost +
           ")\n"
           "  --no-ads                 no interstitial adverts\n"
           "  --cpu NAME               processor family the game reports (\"ARM\" makes\n"
           "                           Escape end the game; default: this machine's)\n"
           "  --script FILE            play a script of the headless driver in the window,\n"
           "                           then close\n"
           "  --stay                   keep the window open when the script ends\n"
           "  --trace                  write the game's debug trace lines to standard error\n"
           "  --version                print the version and exit\n"
           "  --help                   print this and exit\n"
           "Options that take a value also accept --option=VALUE.\n"
           "\n"
           "environment (the command line wins; empty counts as unset):\n"
           "  BIRDCLAW_AD_UNIT           as --ad-unit\n"
           "  BIRDCLAW_MORE_GAMES_HOST   as --more-games-host\n"
           "  BIRDCLAW_TRACE             1: as --trace, 0: no trace\n"
           "  BIRDCLAW_OPENER            program that opens web addresses\n"
           "                             (default xdg-open, or open on macOS)\n"
           "\n"
           "exit status: 0 when the window is closed, 2 on a bad option or value.\n";
}

SettingsResult readSettings(const std::vector<std::string>& args, const EnvLookup& env) {
    static const ValueOption kValueOptions[] = {
        {"--ad-unit", nullptr},
        {"--more-games-host", nullptr},
        {"--cpu", &DesktopOptions::cpu},
        {"--script", &DesktopOptions::script},
    };
    SettingsResult result;
    DesktopOptions& o = result.options;
    Given given;
    // The two checked values wait until the loop is over, so `--ad-unit x --help` prints the usage
    // whether or not x is valid. `--bogus --help` is refused at its first argument.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return finish(usageText());
        if (arg == "--version") return finish(std::string("birdclaw ") + bc::kVersion + "\n");
        if (arg == "--no-ads") {
            o.adsEnabled = false;
            continue;
        }
        if (arg == "--stay") {
            o.stay = true;
            continue;
        }
        if (arg == "--trace") {
            o.trace = true;
            continue;
        }
        // The first '=' splits, so `--script=a=b` gives the value a=b; with no '=' substr returns
        // the whole argument. The switches above are compared whole, so `--stay=1` gets here and
        // is refused as unknown.
        const std::size_t eq = arg.find('=');
        const std::string flag = arg.substr(0, eq);
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions)
            if (flag == candidate.flag) option = &candidate;
        if (!option) return refuse("unknown option " + jsonQuote(arg) + " (see birdclaw --help)");
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // Stepping i keeps the loop from reading the value as an option. When nothing follows,
            // value stays empty and is refused below, just like `--cpu=`.
            value = args[++i];
        }
        if (value.empty()) return refuse(flag + " needs a value (see birdclaw --help)");
        if (option->field) {
            o.*(option->field) = value;
        } else if (flag == "--ad-unit") {
            given.adUnit = value;
        } else {
            given.host = value;
        }
    }
    if (!choose(given.adUnit, "--ad-unit", kAdUnitEnv, env, "ad-unit identifier", kAdUnitForm,
                isAdUnitId, o.game.adUnitId, result))
        return result;
    if (!choose(given.host, "--more-games-host", kMoreGamesHostEnv, env, "more-games host",
                kHostForm, isHostName, o.game.moreGamesHost, result))
        return result;
    // With --trace given the variable is not read at all. Otherwise 1 turns the trace on, unset,
    // empty or 0 leave it off, and anything else, such as yes, is refused.
    if (!o.trace && env) {
        std::optional<std::string> trace = env(kTraceEnv);
        if (trace && *trace == "1") {
            o.trace = true;
        } else if (trace && !trace->empty() && *trace != "0") {
            return refuse(std::string("bad ") + kTraceEnv + " " + jsonQuote(*trace) +
                          ": it must be 1 or 0");
        }
    }
    return result;
}

SettingsResult readSettings(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return readSettings(args, [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, so the name is
        // copied first.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace bc::desktop
