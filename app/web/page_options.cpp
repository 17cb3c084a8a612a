/*
 * Runs the shared parser with the page's own list of flags, then rewords its error line, which
 * speaks of command-line options, into the page's terms. An empty error is left alone.
 */
#include "app/web/page_options.h"

namespace bc::web {

namespace {

// "birdclaw: bad ... from --ad-unit: ..." becomes "bad ... from the setting ad-unit: ...".
std::string pageWording(std::string line) {
    if (line.rfind("birdclaw: ", 0) == 0) line.erase(0, 10);
    if (std::size_t help = line.find(" (see birdclaw --help)"); help != std::string::npos)
        line.erase(help);
    // Each pass takes out one pair of dashes, so the loop ends. The delimiter after a name stays
    // in the line; a name with none after it runs to the line's end.
    for (std::size_t at; (at = line.find("--")) != std::string::npos;) {
        std::size_t end = line.find_first_of(" :)=", at);
        if (end == std::string::npos) end = line.size();
        line.replace(at, end - at, "the setting " + line.substr(at + 2, end - at - 2));
    }
    return line;
}

}  // namespace

const options::Program& pageProgram() {
    using options::Flag;
    static const options::Program program{
        "birdclaw",
        "Plays the game in the browser.",
        {Flag::AdUnit, Flag::MoreGamesHost, Flag::NoAds, Flag::Cpu, Flag::Seed},
        "a new one each visit",
        "",
        false,
        nullptr};  // the page has nowhere to write --help
    return program;
}

options::Parsed readPageSettings(const std::vector<std::string>& args) {
    options::Parsed parsed = options::parse(pageProgram(), args);
    if (!parsed.error.empty()) parsed.error = pageWording(parsed.error);
    return parsed;
}

}  // namespace bc::web
