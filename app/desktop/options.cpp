/*
 * Holds the help text and reads the command line into the options in a single pass from left to
 * right. Parsing stops at the first bad argument, and whatever was set before it stays in the
 * result.
 */
#include "app/desktop/options.h"

#include "app/headless/script_line.h"

namespace bc::desktop {

const char* usageText() {
    return "usage: birdclaw [options]\n"
           "The game in a window. Mouse, touch or keys: Enter starts, Down fires, Up cuts,\n"
           "Escape is the back key; F11 or Alt+Enter toggles fullscreen.\n"
           "\n"
           "options:\n"
           "  --script FILE   play a script in the headless driver's language at real\n"
           "                  speed, then close (see birdclaw-headless --help)\n"
           "  --stay          keep the window open when the script ends\n"
           "  --seed N        seed of the random source (default: a new one each run)\n"
           "  --report-timing print how long the first frame took\n"
           "  --help          print this and exit\n";
}

bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Does not end the loop, so a bad argument after --help still makes parsing fail.
            out.help = true;
        } else if (a == "--stay") {
            out.stay = true;
        } else if (a == "--report-timing") {
            out.reportTiming = true;
        } else if (a == "--script" || a == "--seed") {
            // An empty value counts as missing, the same as an option that comes last.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // Steps over the value so that the loop does not read it as an option. With --seed 7
            // --stay, i moves from 0 to 1 here and the loop goes on at 2. Even a value that looks
            // like an option is taken: --script --stay names a file called --stay.
            const std::string& v = args[++i];
            if (a == "--script") {
                out.script = v;
            } else if (!headless::parseUnsigned(v, out.services.seed)) {
                error = "bad seed " + v + " (a whole number, 0 or more)";
                return false;
            }
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace bc::desktop
