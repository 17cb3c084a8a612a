// --help's text, apart from the parser: a program whose --help prints nowhere (the page)
// leaves it and every option's help out of its build (Program::usage).
#include "app/options/option_defs.h"

namespace bc::options {

namespace {

// The text may hold newlines: usageText breaks the help there and indents what follows to the help
// column, so no text here needs its own indentation.
const char* helpOf(Flag flag) {
    switch (flag) {
        case Flag::AdUnit:
            return "advert unit identifier, ca-app-pub-NNNNNNNNNNNNNNNN/NNNNNNNNNN";
        case Flag::MoreGamesHost:
            return "host of the more-games page, HOST or HOST:PORT";
        case Flag::NoAds:
            return "the advert service does not support the device";
        case Flag::Cpu:
            return "processor family the game reports (\"ARM\": the Back\n"
                   "key ends the app; default: this machine's)";
        case Flag::Seed:
            return "seed of the random source";
        case Flag::Script:
            return "run the script in FILE (a recording replays its game)";
        case Flag::Record:
            return "write the session to FILE as a script that replays it";
        case Flag::Stay:
            return "with --script: keep the window open when the script ends";
        case Flag::ReportTiming:
            return "say on standard error how long the first frame took and how many were shown";
        case Flag::Trace:
            return "write the game's debug trace lines to standard error";
        case Flag::Games:
            return "play N games";
        case Flag::Seconds:
            return "stop after S seconds";
        case Flag::Out:
            return "where a failing game is written as a script";
        case Flag::GameTicks:
            return "the longest game in ticks; most are far shorter";
    }
    // Every Flag has a case above, so this is reached only by a value outside the enumeration,
    // which then shows no help.
    return "";
}

// Only ever lengthens: text already at the width comes back whole, and the test keeps the unsigned
// subtraction from wrapping round. "BIRDCLAW_AD_UNIT" has 16 characters, so a width of 26 adds 10
// spaces.
std::string pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

// Lists the options in the order of p.flags, then the two that every program takes, then the
// environment and the program's own text.
std::string usageText(const Program& p) {
    std::string out =
        std::string("usage: ") + p.name + " [options]\n" + p.summary + "\n\noptions:\n";
    auto line = [&](std::string left, std::string help) {
        std::string indent(28, ' ');
        out += pad("  " + left, 28);
        for (std::size_t start = 0;;) {
            std::size_t nl = help.find('\n', start);
            // On the last line nl is npos, so the count is far too large and substr stops at the
            // end of the text. Empty help still ends its line.
            out += help.substr(start, nl - start) + "\n";
            if (nl == std::string::npos) break;
            out += indent;
            start = nl + 1;
        }
    };
    for (Flag f : p.flags) {
        // The result is used without a test, so each flag in p.flags must have a definition.
        const OptionDef* s = definition(f);
        std::string left = s->name;
        // A null value marks an option that takes none; its name then stands alone.
        if (s->value) left += std::string(" ") + s->value;
        std::string help = helpOf(f);
        if (f == Flag::Seed) help += std::string(" (default ") + p.seedDefault + ")";
        // The leading newline puts the default on a line of its own in the help column.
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
        // Two spaces and a width of 26 make 28, the column where the options' help starts.
        out += std::string("  ") + pad(kAdUnitEnv, 26) + "as --ad-unit\n";
        out += std::string("  ") + pad(kMoreGamesHostEnv, 26) + "as --more-games-host\n";
        if (takes(p, Flag::Trace))
            out += std::string("  ") + pad(kTraceEnv, 26) + "1: as --trace, 0: no trace\n";
    }
    // Added unchanged, so moreHelp must bring its own blank line before and newline after.
    out += p.moreHelp;
    return out;
}

}  // namespace bc::options
