#include "app/desktop/services/settings.h"

#include <charconv>
#include <cstdlib>

#include "app/desktop/services/validate.h"
#include "app/desktop/services/version.h"
#include "platform/headless_services.h"

namespace bc::desktop {

namespace {

// The checked settings as the command line gave them.
struct Given {
    std::optional<std::string> adUnit;
    std::optional<std::string> host;
};

bool takesValue(const std::string& flag) {
    for (const char* f : {"--ad-unit", "--more-games-host", "--cpu", "--script", "--seed"})
        if (flag == f) return true;
    return false;
}

std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

SettingsResult refuse(std::string line) {
    SettingsResult r;
    r.start = false;
    r.exitCode = kBadUsageExit;
    r.error = "birdclaw: " + std::move(line);
    return r;
}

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
    result = refuse(std::string("bad ") + setting + " " + jsonQuote(value) + " from " + source +
                    ": it must be " + form);
    return false;
}

}  // namespace

std::string usageText() {
    return std::string(
               "usage: birdclaw [options]\n"
               "The game in a window. Mouse, touch or keys: Enter starts, Down fires, Up cuts,\n"
               "Escape is the back key; F11 or Alt+Enter toggles fullscreen.\n"
               "\n"
               "options:\n"
               "  --ad-unit ID             advert unit identifier, of the form\n"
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
           "                           the back key end the game; default: this machine's)\n"
           "  --script FILE            play a script in the headless driver's language at\n"
           "                           real speed, then close (see birdclaw-headless --help)\n"
           "  --stay                   keep the window open when the script ends\n"
           "  --seed N                 seed of the random source (default: a new one each run)\n"
           "  --report-timing          print how long the first frame took\n"
           "  --version                print the version and exit\n"
           "  --help                   print this and exit\n"
           "Options that take a value also accept --option=VALUE.\n"
           "\n"
           "environment (the command line wins; empty counts as unset):\n"
           "  BIRDCLAW_AD_UNIT           as --ad-unit\n"
           "  BIRDCLAW_MORE_GAMES_HOST   as --more-games-host\n"
           "  BIRDCLAW_OPENER            program that opens web addresses\n"
           "                             (default xdg-open, or open on macOS)\n"
           "\n"
           "exit status: 0 when the window is closed, 2 on a bad option or value.\n";
}

SettingsResult readSettings(const std::vector<std::string>& args, const EnvLookup& env) {
    SettingsResult result;
    DesktopOptions& o = result.options;
    Given given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return finish(usageText());
        if (arg == "--version") return finish(std::string("birdclaw ") + kVersion + "\n");
        if (arg == "--no-ads") {
            o.adsEnabled = false;
            continue;
        }
        if (arg == "--stay") {
            o.stay = true;
            continue;
        }
        if (arg == "--report-timing") {
            o.reportTiming = true;
            continue;
        }
        const std::size_t eq = arg.find('=');
        const std::string flag = arg.substr(0, eq);
        if (!takesValue(flag))
            return refuse("unknown option " + jsonQuote(arg) + " (see birdclaw --help)");
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (value.empty()) return refuse(flag + " needs a value (see birdclaw --help)");
        if (flag == "--ad-unit") {
            given.adUnit = value;
        } else if (flag == "--more-games-host") {
            given.host = value;
        } else if (flag == "--cpu") {
            o.cpu = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (!(o.seed = parseSeed(value))) {
            return refuse("bad seed " + jsonQuote(value) +
                          " from --seed: it must be a whole "
                          "number, 0 or more");
        }
    }
    if (!choose(given.adUnit, "--ad-unit", kAdUnitEnv, env, "ad-unit identifier", kAdUnitForm,
                isAdUnitId, o.game.adUnitId, result))
        return result;
    choose(given.host, "--more-games-host", kMoreGamesHostEnv, env, "more-games host", kHostForm,
           isHostName, o.game.moreGamesHost, result);
    return result;
}

SettingsResult readSettings(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return readSettings(args, [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace bc::desktop
