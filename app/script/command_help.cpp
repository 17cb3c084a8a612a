// What the driver's --help says of each script command, apart from the interpreter: the
// page has no --help, and its build leaves these texts out.
#include <string_view>

#include "app/script/interpreter.h"
#include "app/script/interpreter_commands.h"

namespace bc::script {

namespace {

// Finds the help by comparing the command's text with each entry in turn. The names here must
// match those in the interpreter's command table; a command with no entry gets an empty help text
// and is still listed with its usage.
const char* helpOf(std::string_view command) {
    // The table is static and its texts are literals, so the returned pointer stays valid after
    // the call.
    static const struct {
        const char* command;
        const char* help;
    } kHelp[] = {
        {"tick", "run N ticks (default 1; 24 make a second)"},
        {"autoplay",
         "run N ticks with the scripted player at the controls:\n"
         "it fires at the best catch in reach, continues in markets"},
        {"key",
         "a key press: Enter, Up, Down, Left, Right, Back, Space,\n"
         "Escape, or one letter or digit"},
        {"click", "a click on the clip at PATH"},
        {"over", "pointer over the clip at PATH"},
        {"out", "pointer out of the clip at PATH"},
        {"tap", "the pointer moves to stage point X Y, presses and releases"},
        {"move", "the pointer moves to stage point X Y"},
        {"press", "the pointer moves to X Y and presses"},
        {"release", "the pointer moves to X Y and releases"},
        {"leave", "the pointer or finger is gone from the stage"},
        {"ad-received", "the advert service reports an interstitial"},
        {"random", "the next random draws return these values"},
        {"dump",
         "the clip at PATH and its subtree as one line of JSON\n(default: the whole display)"},
        {"expect", "exit 1 unless the dumped PROPERTY equals VALUE"},
        {"shot", "write a picture of the stage"},
        {"options",
         "at the head of a script only: the game's options, as on the\n"
         "command line (--seed N, --cpu NAME, --no-ads); they win over it"},
    };
    for (const auto& h : kHelp)
        if (command == h.command) return h.help;
    return "";
}

}  // namespace

// Joins two tables: the interpreter's gives the commands, their order and their usage, and helpOf
// adds the description. The text opens with a newline, which leaves a blank line when it is added
// after text that ends its own line.
std::string commandHelp() {
    std::string out = "\ncommands:\n";
    std::size_t count = 0;
    // The call sets count and returns the first entry; the loop below steps the pointer along with
    // the index.
    const Interpreter::Command* c = Interpreter::commands(count);
    for (std::size_t i = 0; i < count; ++i, ++c) {
        std::string left = std::string("  ") + c->usage;
        std::string help = helpOf(c->name);
        // The help starts at column 28. A left part that reaches it goes on a line of its own,
        // with the help indented below, which also keeps 28 - left.size() from wrapping round. A
        // usage of 25 characters makes 27 with its indent and leaves one space; one of 26 moves
        // the help down.
        if (left.size() >= 28) {
            out += left + "\n" + std::string(28, ' ');
        } else {
            out += left + std::string(28 - left.size(), ' ');
        }
        for (std::size_t start = 0;;) {
            std::size_t nl = help.find('\n', start);
            // When no newline is left, nl is npos and substr takes the rest of the text.
            out += help.substr(start, nl - start) + "\n";
            if (nl == std::string::npos) break;
            out += std::string(28, ' ');
            start = nl + 1;
        }
    }
    out +=
        "PATH: instance names from the top of the display, e.g. AppRoot/menustart/go;\n"
        "\"/\" is the top itself. X Y: stage coordinates (800 x 480). '#' starts a comment.\n"
        "\n"
        "exit status: 0 at the end of the script or when the app exits, 1 when an expect\n"
        "fails, 2 on a bad option or a line that cannot be run.\n";
    return out;
}

}  // namespace bc::script
