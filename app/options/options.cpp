/*
 * Turns a command line, and for some programs the environment, into checked Options or into a
 * reason not to start. One table holds each option's name, value form and store function, and both
 * sources go through the same store functions, so they accept the same values. parse looks for
 * help and version first, then reads the arguments in order, then lets the environment fill gaps.
 * A refusal or a finished request comes back as a fresh Parsed with start false, so half-filled
 * options never leave parse that way.
 */
#include "app/options/options.h"

#include <cstdlib>

#include "app/options/numbers.h"
#include "app/options/option_defs.h"
#include "app/options/validate.h"
#include "app/options/version.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::options {

namespace {

// The checked settings that may also come from the environment.
bool storeAdUnit(const std::string& v, Options& o) {
    // Stored before it is checked, which does no harm because parse drops these options when a
    // store returns false.
    o.game.adUnitId = v;
    return isAdUnitId(v);
}
bool storeHost(const std::string& v, Options& o) {
    o.game.moreGamesHost = v;
    return isHostName(v);
}

// Rows without a value leave setting and form null. Those texts are read only for options that
// take a value, so a new row with a value needs both.
const OptionDef kOptions[] = {
    {Flag::AdUnit, "--ad-unit", "ID", "ad-unit identifier", kAdUnitForm, storeAdUnit},
    {Flag::MoreGamesHost, "--more-games-host", "HOST", "more-games host", kHostForm, storeHost},
    {Flag::NoAds, "--no-ads", nullptr, nullptr, nullptr,
     [](const std::string&, Options& o) {
         o.adsEnabled = false;
         return true;
     }},
    {Flag::Cpu, "--cpu", "NAME", "processor family", kCpuForm,
     [](const std::string& v, Options& o) {
         o.cpu = v;
         return isCpuName(v);
     }},
    {Flag::Seed, "--seed", "N", "seed", "a whole number from 0 to 18446744073709551615",
     [](const std::string& v, Options& o) {
         std::uint64_t seed = 0;
         // Parsed into a local first, so o.seed stays unset unless the number is good;
         // gameArguments relies on that to tell whether a seed was given.
         if (!parseUnsigned(v, seed)) return false;
         o.seed = seed;
         return true;
     }},
    {Flag::Script, "--script", "FILE", "script", "a file name",
     [](const std::string& v, Options& o) {
         o.script = v;
         return true;
     }},
    {Flag::Record, "--record", "FILE", "recording", "a file name",
     [](const std::string& v, Options& o) {
         o.record = v;
         return true;
     }},
    {Flag::Stay, "--stay", nullptr, nullptr, nullptr,
     [](const std::string&, Options& o) {
         o.stay = true;
         return true;
     }},
    {Flag::ReportTiming, "--report-timing", nullptr, nullptr, nullptr,
     [](const std::string&, Options& o) {
         o.reportTiming = true;
         return true;
     }},
    {Flag::Trace, "--trace", nullptr, nullptr, nullptr,
     [](const std::string&, Options& o) {
         o.trace = true;
         return true;
     }},
    {Flag::Games, "--games", "N", "number of games", "a whole number from 1 to 100000000",
     [](const std::string& v, Options& o) {
         // The parse comes first, so the range is tested on a number that was really read; 0
         // parses but is refused.
         return parseUnsigned(v, o.games) && o.games >= 1 && o.games <= 100'000'000;
     }},
    {Flag::Seconds, "--seconds", "S", "time limit", "a number of seconds above 0",
     [](const std::string& v, Options& o) { return parseReal(v, o.seconds) && o.seconds > 0; }},
    {Flag::Out, "--out", "FILE", "output file", "a file name",
     [](const std::string& v, Options& o) {
         o.out = v;
         return true;
     }},
    {Flag::GameTicks, "--game-ticks", "N", "game length", "a whole number from 10 to 10000000",
     [](const std::string& v, Options& o) {
         return parseUnsigned(v, o.gameTicks) && o.gameTicks >= 10 && o.gameTicks <= 10'000'000;
     }},
};

std::string seeHelp(const Program& p) { return std::string(" (see ") + p.name + " --help)"; }

Parsed refuse(const Program& p, const std::string& line) {
    Parsed r;
    r.start = false;
    r.exitCode = kBadUsageExit;
    r.error = std::string(p.name) + ": " + line;
    return r;
}

// For --help and --version: the program does not start, but unlike in refuse the exit code keeps
// its default and the text goes to output, not error.
Parsed finish(std::string output) {
    Parsed r;
    r.start = false;
    r.output = std::move(output);
    return r;
}

// SOURCE is the option or the environment variable the value came from. For `--seed x` the text
// begins: bad seed "x" from --seed: it must be a whole number.
std::string refusal(const OptionDef& s, const std::string& value, const std::string& source) {
    return std::string("bad ") + s.setting + " " + jsonQuote(value) + " from " + source +
           ": it must be " + s.form;
}

}  // namespace

// The pointer is into the static table and stays valid. parse dereferences it unchecked, so a flag
// listed in a Program needs a row here.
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

Parsed parse(const Program& p, const std::vector<std::string>& args, const EnvLookup& env) {
    // A pass of its own, so help and version win over mistakes anywhere on the line: `--bogus
    // --help` prints the usage. It also means that neither word can be given as a separate value,
    // as in `--script --help`.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return finish(p.usage ? p.usage(p) : std::string());
        if (a == "--version") return finish(std::string(p.name) + " " + version() + "\n");
    }
    Parsed result;
    Options& o = result.options;
    bool adUnitGiven = false;
    bool hostGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Splits at the first '=' only, so `--out=a=b` gives the value a=b. Without one, eq is
        // npos and substr takes the whole argument.
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const OptionDef* def = nullptr;
        // Searches this program's own flags, so an option that only another program takes is
        // unknown here.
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
            // The next argument is taken whatever it looks like, even with leading dashes, and ++i
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // Catches both an option at the end of the line with nothing after it and an empty value
        // such as `--seed=`.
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
            // The command line wins, and a bad value in the variable is then not even looked at.
            if (e.given) continue;
            std::optional<std::string> value = env(e.name);
            // A variable that is set but empty counts as not set, where an empty value on the
            // command line is refused.
            if (!value || value->empty()) continue;
            const OptionDef& def = *definition(e.flag);
            if (!def.store(*value, o)) return refuse(p, refusal(def, *value, e.name));
        }
        // Trace has no value on the command line, so its store function cannot check one and the
        // variable is read here: 1 turns it on, 0 or empty leaves it off, anything else is
        // refused.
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

// Skips argv[0], the program's own name, and looks variables up with getenv. The name is copied
// into a string because getenv needs a terminating null, which a string_view does not promise.
Parsed parse(const Program& p, int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(p, args, [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

// Writes options back as arguments that parse can read, leaving out those still at their defaults:
// seed 7 with ads off gives --seed, 7, --no-ads. Name and value are separate entries.
std::vector<std::string> gameArguments(const Options& o) {
    std::vector<std::string> out;
    if (o.seed) out.insert(out.end(), {"--seed", std::to_string(*o.seed)});
    if (!o.cpu.empty()) out.insert(out.end(), {"--cpu", o.cpu});
    if (!o.adsEnabled) out.push_back("--no-ads");
    return out;
}

}  // namespace bc::options
