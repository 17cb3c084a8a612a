/*
 * Turns the driver's arguments into DriverOptions and holds the help text that describes them.
 * Parsing runs once from left to right and writes each value straight into the result, so a
 * repeated option takes its last value and a failure leaves the earlier ones set. Help and version
 * are only recorded as flags; acting on them is up to the caller.
 */
#include "app/headless/options.h"

#include "app/headless/script_line.h"

namespace bc::headless {

// A single string literal, so the pointer stays valid for the whole run and must not be freed. The
// list is written by hand apart from the parser below: a new option has to be added in both.
const char* usageText() {
    return "usage: birdclaw-headless [options]\n"
           "Runs the game without a window and executes a script, one command a line\n"
           "('#' starts a comment), from --script FILE or standard input.\n"
           "\n"
           "options:\n"
           "  --seed N                 seed of the random source (default 1)\n"
           "  --cpu NAME               processor family the app reports (default: this "
           "machine's)\n"
           "  --no-ads                 the advert service does not support the device\n"
           "  --script FILE            read the script from FILE\n"
           "  --ad-unit ID             advert unit identifier\n"
           "  --more-games-host HOST   host of the more-games page\n"
           "  --help                   print this and exit\n"
           "  --version                print the version and exit\n"
           "\n"
           "commands:\n"
           "  tick [N]                 run N ticks (default 1; 24 make a second)\n"
           "  autoplay [N]             run N ticks with the scripted player at the controls:\n"
           "                           it fires at the best catch in reach, continues in markets\n"
           "  key NAME                 Enter, Up, Down, Left, Right, Back, Space, Escape,\n"
           "                           or one letter or digit\n"
           "  click PATH               a click on the clip at PATH\n"
           "  over PATH | out PATH     pointer over / out on the clip at PATH\n"
           "  tap X Y                  the pointer moves to stage point X Y and presses there\n"
           "  ad-received              the advert service reports an interstitial\n"
           "  random R [R ...]         the next random draws return these values\n"
           "  dump [PATH]              the clip at PATH and its subtree as one line of JSON\n"
           "  expect PATH PROPERTY VALUE   exit 1 unless the dumped PROPERTY equals VALUE\n"
           "  shot FILE                write a picture of the stage\n"
           "PATH: instance names from the top of the display, e.g. AppRoot/menustart/go;\n"
           "\"/\" is the top itself.\n"
           "\n"
           "exit status: 0 at the end of the script or when the app exits, 1 when an expect\n"
           "fails, 2 on a line that cannot be run.\n";
}

// Every element is read as an option, so the program's own name must not be among them. With
// `--seed 7 --no-ads` the first pass takes the 7 as well, and the next one starts at `--no-ads`.
bool parseOptions(const std::vector<std::string>& args, DriverOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Parsing goes on after this, so `--help` followed by an unknown option still fails.
        if (a == "--help" || a == "-h") {
            out.help = true;
            continue;
        }
        if (a == "--version") {
            out.version = true;
            continue;
        }
        if (a == "--no-ads") {
            out.session.adsSupported = false;
            continue;
        }
        // The chain below relies on this list: its last branch takes whatever name is left. A name
        // added here without a branch of its own would end up as the more-games host.
        bool takesValue = a == "--seed" || a == "--cpu" || a == "--script" || a == "--ad-unit" ||
                          a == "--more-games-host";
        if (!takesValue) {
            error = "unknown option " + a;
            return false;
        }
        // An empty value counts as missing. One that looks like an option does not: `--script
        // --no-ads` reads from a file called `--no-ads` and leaves adverts on.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return false;
        }
        // Steps over the value, so the loop does not take it for the next option.
        const std::string& v = args[++i];
        if (a == "--seed") {
            // The whole text has to be a number that fits 64 bits; `-1` and `12x` are refused.
            if (!parseUnsigned(v, out.session.seed)) {
                error = "bad seed " + v + " (a whole number, 0 or more)";
                return false;
            }
        } else if (a == "--cpu") {
            out.session.cpu = v;
        } else if (a == "--script") {
            out.script = v;
        } else if (a == "--ad-unit") {
            out.session.settings.adUnitId = v;
        } else {
            out.session.settings.moreGamesHost = v;
        }
    }
    return true;
}

}  // namespace bc::headless
