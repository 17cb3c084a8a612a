/*
 * Reads the options lines that open a script and lays them over the game's options. headArguments
 * collects their words until headLine meets another command, and applyHead parses them against
 * headProgram before it changes anything.
 */
#include "app/script/header.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "app/script/script_line.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::script {

const options::Program& headProgram() {
    using options::Flag;
    // No --help: a script has no place for it.
    static const options::Program program{
        "options", "", {Flag::Seed, Flag::Cpu, Flag::NoAds}, "1", "", false, nullptr};
    return program;
}

bool headLine(std::string_view line, std::vector<std::string>& args) {
    ScriptLine l = splitLine(line);
    if (l.empty()) return true;
    if (l.words[0] != "options") return false;
    for (std::size_t i = 1; i < l.words.size(); ++i) args.emplace_back(l.words[i]);
    return true;
}

std::vector<std::string> headArguments(std::string_view script) {
    std::vector<std::string> args;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        if (!headLine(script.substr(0, end), args)) break;
        // Without a newline substr has already taken the rest, and the empty view ends the loop.
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    }
    return args;
}

bool applyHead(const std::vector<std::string>& args, options::Options& o, std::string& error) {
    options::Parsed head = options::parse(headProgram(), args);
    // No start and no error text means that help or version was asked for.
    if (!head.start) {
        error = head.error.empty() ? "options: --help and --version have no place in a script"
                                   : head.error;
        return false;
    }
    if (head.options.seed) o.seed = head.options.seed;
    if (!head.options.cpu.empty()) o.cpu = head.options.cpu;
    // With an argument of any kind the head decides the adverts too; an empty head leaves them as
    // they were.
    if (!args.empty()) o.adsEnabled = head.options.adsEnabled;
    return true;
}

bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    auto refuse = [&](const char* why) {
        error = "cannot read script " + jsonQuote(path) + ": " + why;
        return false;
    };
    struct stat info {};
    // Folders are caught here because fopen can succeed on one and fail only at the first read.
    if (::stat(path.c_str(), &info) != 0) return refuse(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    // C's reading rather than a stream: streams would bring every C++ locale facet into
    // the window, which links its C++ runtime in (0.8 MB of code).
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return refuse(std::strerror(errno));
    std::string all;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) all.append(chunk, got);
    // Taken before fclose, which may change errno. EIO stands in when the stream failed but errno
    // is 0.
    const int failed = std::ferror(in) ? (errno ? errno : EIO) : 0;
    std::fclose(in);
    if (failed) return refuse(std::strerror(failed));
    // The caller's text is replaced only after the whole file was read.
    text = std::move(all);
    return true;
}

}  // namespace bc::script
