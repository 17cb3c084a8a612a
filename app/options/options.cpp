#include "app/options/options.h"

#include <cstdlib>

#include "app/options/numbers.h"
#include "app/options/validate.h"
#include "app/options/version.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::options {

namespace {

// Stores a checked value; false when the value is not of the form the option needs.
using Store = bool (*)(const std::string& value, Options& o);

struct OptionDef {
    Flag flag;
    const char* name;     // "--seed"
    const char* value;    // "N" in --help; nullptr: the option takes no value
    const char* setting;  // how a refusal names it
    const char* form;     // what a refusal says the value must be
    const char* help;
    Store store;
};

// The checked settings that may also come from the environment.
bool storeAdUnit(const std::string& v, Options& o) {
    o.game.adUnitId = v;
    return isAdUnitId(v);
}
bool storeHost(const std::string& v, Options& o) {
    o.game.moreGamesHost = v;
    return isHostName(v);
}

const OptionDef kOptions[] = {
    {Flag::AdUnit, "--ad-unit", "ID", "ad-unit identifier", kAdUnitForm,
     "advert unit identifier, ca-app-pub-NNNNNNNNNNNNNNNN/NNNNNNNNNN", storeAdUnit},
    {Flag::MoreGamesHost, "--more-games-host", "HOST", "more-games host", kHostForm,
     "host of the more-games page, HOST or HOST:PORT", storeHost},
    {Flag::NoAds, "--no-ads", nullptr, nullptr, nullptr,
     "the advert service does not support the device",
     [](const std::string&, Options& o) {
         o.adsEnabled = false;
         return true;
     }},
    {Flag::Cpu, "--cpu", "NAME", "processor family", kCpuForm,
     "processor family the game reports (\"ARM\": the Back\n"
     "key ends the app; default: this machine's)",
     [](const std::string& v, Options& o) {
         o.cpu = v;
         return isCpuName(v);
     }},
    {Flag::Seed, "--seed", "N", "seed", "a whole number from 0 to 18446744073709551615",
     "seed of the random source",
     [](const std::string& v, Options& o) {
         std::uint64_t seed = 0;
         if (!parseUnsigned(v, seed)) return false;
         o.seed = seed;
         return true;
     }},
    {Flag::Script, "--script", "FILE", "script", "a file name",
     "run the script in FILE (a recording replays its game)",
     [](const std::string& v, Options& o) {
         o.script = v;
         return true;
     }},
    {Flag::Record, "--record", "FILE", "recording", "a file name",
     "write the session to FILE as a script that replays it",
     [](const std::string& v, Options& o) {
         o.record = v;
         return true;
     }},
    {Flag::Stay, "--stay", nullptr, nullptr, nullptr,
     "with --script: keep the window open when the script ends",
     [](const std::string&, Options& o) {
         o.stay = true;
         return true;
     }},
    {Flag::ReportTiming, "--report-timing", nullptr, nullptr, nullptr,
     "say on standard error how long the first frame took",
     [](const std::string&, Options& o) {
         o.reportTiming = true;
         return true;
     }},
    {Flag::Trace, "--trace", nullptr, nullptr, nullptr,
     "write the game's debug trace lines to standard error",
     [](const std::string&, Options& o) {
         o.trace = true;
         return true;
     }},
    {Flag::Games, "--games", "N", "number of games", "a whole number from 1 to 100000000",
     "play N games",
     [](const std::string& v, Options& o) {
         return parseUnsigned(v, o.games) && o.games >= 1 && o.games <= 100'000'000;
     }},
    {Flag::Seconds, "--seconds", "S", "time limit", "a number of seconds above 0",
     "stop after S seconds",
     [](const std::string& v, Options& o) { return parseReal(v, o.seconds) && o.seconds > 0; }},
    {Flag::Out, "--out", "FILE", "output file", "a file name",
     "where a failing game is written as a script",
     [](const std::string& v, Options& o) {
         o.out = v;
         return true;
     }},
    {Flag::GameTicks, "--game-ticks", "N", "game length", "a whole number from 10 to 10000000",
     "the longest game in ticks; most are far shorter",
     [](const std::string& v, Options& o) {
         return parseUnsigned(v, o.gameTicks) && o.gameTicks >= 10 && o.gameTicks <= 10'000'000;
     }},
};

const OptionDef* definition(Flag flag) {
    for (const OptionDef& s : kOptions)
        if (s.flag == flag) return &s;
    return nullptr;
}

bool takes(const Program& p, Flag flag) {
    for (Flag f : p.flags)
        if (f == flag) return true;
    return false;
}

std::string seeHelp(const Program& p) { return std::string(" (see ") + p.name + " --help)"; }

Parsed refuse(const Program& p, const std::string& line) {
    Parsed r;
    r.start = false;
    r.exitCode = kBadUsageExit;
    r.error = std::string(p.name) + ": " + line;
    return r;
}

Parsed finish(std::string output) {
    Parsed r;
    r.start = false;
    r.output = std::move(output);
    return r;
}

std::string refusal(const OptionDef& s, const std::string& value, const std::string& source) {
    return std::string("bad ") + s.setting + " " + jsonQuote(value) + " from " + source +
           ": it must be " + s.form;
}

std::string pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string usageText(const Program& p) {
    std::string out =
        std::string("usage: ") + p.name + " [options]\n" + p.summary + "\n\noptions:\n";
    auto line = [&](std::string left, std::string help) {
        std::string indent(28, ' ');
        out += pad("  " + left, 28);
        for (std::size_t start = 0;;) {
            std::size_t nl = help.find('\n', start);
            out += help.substr(start, nl - start) + "\n";
            if (nl == std::string::npos) break;
            out += indent;
            start = nl + 1;
        }
    };
    for (Flag f : p.flags) {
        const OptionDef* s = definition(f);
        std::string left = s->name;
        if (s->value) left += std::string(" ") + s->value;
        std::string help = s->help;
        if (f == Flag::Seed) help += std::string(" (default ") + p.seedDefault + ")";
        if (f == Flag::AdUnit)
            help += std::string("\n(default ") + GameSettings::kDefaultAdUnitId + ")";
        if (f == Flag::MoreGamesHost)
            help += std::string("\n(default ") + GameSettings::kDefaultMoreGamesHost + ")";
        line(left, help);
    }
    line("--version", "print the version and exit");
    line("--help", "print this and exit");
    out += "Options that take a value also accept --option=VALUE.\n";
    if (p.readsEnvironment) {
        out += "\nenvironment (the command line wins; empty counts as unset):\n";
        out += std::string("  ") + pad(kAdUnitEnv, 26) + "as --ad-unit\n";
        out += std::string("  ") + pad(kMoreGamesHostEnv, 26) + "as --more-games-host\n";
        if (takes(p, Flag::Trace))
            out += std::string("  ") + pad(kTraceEnv, 26) + "1: as --trace, 0: no trace\n";
    }
    out += p.moreHelp;
    return out;
}

Parsed parse(const Program& p, const std::vector<std::string>& args, const EnvLookup& env) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return finish(usageText(p));
        if (a == "--version") return finish(std::string(p.name) + " " + version() + "\n");
    }
    Parsed result;
    Options& o = result.options;
    bool adUnitGiven = false;
    bool hostGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const OptionDef* def = nullptr;
        for (Flag f : p.flags)
            if (name == definition(f)->name) def = definition(f);
        if (!def) return refuse(p, "unknown option " + jsonQuote(arg) + seeHelp(p));
        if (!def->value) {
            if (eq != std::string::npos) return refuse(p, name + " takes no value" + seeHelp(p));
            def->store("", o);
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (value.empty()) return refuse(p, name + " needs a value: " + def->form + seeHelp(p));
        if (!def->store(value, o)) return refuse(p, refusal(*def, value, name));
        adUnitGiven = adUnitGiven || def->flag == Flag::AdUnit;
        hostGiven = hostGiven || def->flag == Flag::MoreGamesHost;
    }
    // The environment fills what the command line left out, with the same checks.
    if (p.readsEnvironment && env) {
        struct FromEnv {
            bool given;
            Flag flag;
            const char* name;
        } fromEnv[] = {{adUnitGiven, Flag::AdUnit, kAdUnitEnv},
                       {hostGiven, Flag::MoreGamesHost, kMoreGamesHostEnv}};
        for (const FromEnv& e : fromEnv) {
            if (e.given) continue;
            std::optional<std::string> value = env(e.name);
            if (!value || value->empty()) continue;
            const OptionDef& def = *definition(e.flag);
            if (!def.store(*value, o)) return refuse(p, refusal(def, *value, e.name));
        }
        if (takes(p, Flag::Trace) && !o.trace) {
            std::optional<std::string> value = env(kTraceEnv);
            if (value && *value == "1") {
                o.trace = true;
            } else if (value && !value->empty() && *value != "0") {
                return refuse(p, std::string("bad ") + kTraceEnv + " " + jsonQuote(*value) +
                                     ": it must be 1 or 0");
            }
        }
    }
    return result;
}

Parsed parse(const Program& p, int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(p, args, [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

std::vector<std::string> gameArguments(const Options& o) {
    std::vector<std::string> out;
    if (o.seed) out.insert(out.end(), {"--seed", std::to_string(*o.seed)});
    if (!o.cpu.empty()) out.insert(out.end(), {"--cpu", o.cpu});
    if (!o.adsEnabled) out.push_back("--no-ads");
    return out;
}

}  // namespace bc::options
