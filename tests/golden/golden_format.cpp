/*
 * Prepares the texts that a golden comparison needs and says where two of them part. expandScript
 * rewrites a script before the run so that dumps fall at even intervals. condenseOutput takes the
 * run's output line by line and hands whatever parses as a JSON object to one Condenser, which
 * remembers the previous display and prints the changes, so dumps must reach it in order.
 * firstDifference compares two condensed texts and rebuilds the clip path from their indentation,
 * so PathTracker depends on the layout that Condenser::line writes.
 */
#include "tests/golden/golden_format.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace bc::testing {

namespace {

using Json = nlohmann::json;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Strings keep their JSON quotes, so the text "null" and a real null stay apart. Invalid UTF-8 is
// replaced instead of making dump throw.
std::string value(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One clip's rule-visible state as ordered key=value pairs; fields are marked with a dot.
using State = std::vector<std::pair<std::string, std::string>>;

State stateOf(const Json& clip) {
    State s;
    for (const char* key : {"symbol", "frame", "label", "currentLabel", "playing", "visible", "x",
                            "y", "rotation", "text"})
        if (clip.contains(key)) s.emplace_back(key, value(clip[key]));
    if (clip.contains("fields"))
        for (const auto& [k, v] : clip["fields"].items()) s.emplace_back("." + k, value(v));
    return s;
}

// Paths are lists of instance names from the display top (the top itself is the empty list).
using Path = std::vector<std::string>;

// Lists a parent before its children. Siblings a, a, b get the names a, a#2, b; the number comes
// from their order, so if the first a goes, the second takes over its path.
void collect(const Json& clip, const Path& path, std::vector<std::pair<Path, State>>& out) {
    out.emplace_back(path, stateOf(clip));
    if (!clip.contains("children")) return;
    std::map<std::string, int> seen;
    for (const Json& child : clip["children"]) {
        const std::string name = child.value("name", "");
        if (name.empty()) continue;  // decoration
        int n = ++seen[name];
        Path p = path;
        p.push_back(n > 1 ? name + "#" + std::to_string(n) : name);
        collect(child, p, out);
    }
}

// A new clip's state leaves out what most clips have.
bool usual(const std::pair<std::string, std::string>& kv) {
    // Values are compared as JSON text: a zero held as a float prints 0.0 and matches, an integer
    // 0 would not.
    static const State kUsual{{"label", "null"},    {"currentLabel", "null"},
                              {"visible", "true"},  {"rotation", "0.0"},
                              {"x", "0.0"},         {"y", "0.0"},
                              {"playing", "false"}, {"frame", "1"}};
    return std::find(kUsual.begin(), kUsual.end(), kv) != kUsual.end();
}

std::string join(const State& s, bool skipUsual) {
    std::string out;
    for (const auto& kv : s)
        if (!skipUsual || !usual(kv)) out += " " + kv.first + "=" + kv.second;
    return out;
}

// A path is not within itself. The size test comes first so that std::equal cannot read past the
// end of path.
bool within(const Path& path, const Path& ancestor) {
    return path.size() > ancestor.size() &&
           std::equal(ancestor.begin(), ancestor.end(), path.begin());
}

// Each dump prints its changes as an indented tree: a clip's line is preceded by lines
// naming those of its ancestors that the previous line did not.
class Condenser {
public:
    std::string dump(const Json& display) {
        std::string out = "@";
        if (display.contains("platform")) {
            const Json& p = display["platform"];
            for (const char* key : {"tick", "volume", "exited", "focus"})
                if (p.contains(key)) out += std::string(" ") + key + "=" + value(p[key]);
        }
        out += "\n";
        // Every dump names its ancestors afresh, so it can be read without the one before.
        context_.clear();
        std::vector<std::pair<Path, State>> now;
        collect(display, {}, now);
        std::map<Path, State> next;
        for (auto& [path, state] : now) {
            auto old = last_.find(path);
            if (old == last_.end()) {
                line(out, '+', path, join(state, true));
            } else {
                // Whole pairs are compared, so a key that is new counts as a change. Usual values
                // are printed here too, because going back to visible=true is news.
                State changed;
                for (const auto& kv : state)
                    if (std::find(old->second.begin(), old->second.end(), kv) == old->second.end())
                        changed.push_back(kv);
                if (!changed.empty()) line(out, ' ', path, join(changed, false));
            }
            next[path] = std::move(state);
        }
        // A removed subtree is named by its top clip only.
        Path removed;
        // The map sorts a clip directly before its descendants, so remembering the last removed
        // top is enough. The flag is needed because an empty removed path means the display top,
        // which every other path is within.
        bool any = false;
        for (const auto& [path, state] : last_) {
            if (next.count(path) || (any && within(path, removed))) continue;
            line(out, '-', path, "");
            removed = path;
            any = true;
        }
        last_ = std::move(next);
        return out;
    }

private:
    void line(std::string& out, char mark, const Path& path, const std::string& rest) {
        if (path.empty()) {
            out += std::string(1, mark) + "/" + rest + "\n";
            context_.clear();
            return;
        }
        // With context a/b and path a/c/d, common is 1: c is written with its indent, then the
        // marked line for d. The search stops short of the last name, so the clip's own line is
        // written even when it repeats the context.
        std::size_t common = 0;
        while (common < context_.size() && common + 1 < path.size() &&
               context_[common] == path[common])
            ++common;
        for (std::size_t i = common; i + 1 < path.size(); ++i)
            out += " " + std::string(i, ' ') + path[i] + "\n";
        out += std::string(1, mark) + std::string(path.size() - 1, ' ') + path.back() + rest + "\n";
        context_ = path;
    }

    std::map<Path, State> last_;
    Path context_;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

GoldenScript expandScript(const std::string& script) {
    GoldenScript out;
    int since = 0;
    for (const std::string& line : lines(script)) {
        const std::string args = "# args:";
        // This test must precede words(), which would cut the line away as a comment.
        if (line.rfind(args, 0) == 0) {
            out.arguments = line.substr(args.size());
            continue;
        }
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if ((w[0] != "tick" && w[0] != "autoplay") || w.size() > 2) {
            out.text += line + "\n";
            continue;
        }
        long n = w.size() > 1 ? std::stol(w[1]) : 1;
        // The count since the last dump runs on across tick and autoplay. From 0, tick 100 becomes
        // tick 72, dump, tick 28; a following autoplay 50 becomes autoplay 44, dump, autoplay 6.
        while (n > 0) {
            long take = std::min<long>(n, kDumpEvery - since);
            out.text += w[0] + " " + std::to_string(take) + "\n";
            n -= take;
            since += static_cast<int>(take);
            if (since == kDumpEvery) {
                out.text += "dump\n";
                since = 0;
            }
        }
    }
    out.text += "dump\n";
    return out;
}

std::string condenseOutput(const std::string& output) {
    Condenser condenser;
    std::string out;
    for (const std::string& line : lines(output)) {
        if (!line.empty() && line[0] == '{') {
            // Parsing without exceptions lets a line that merely starts with a brace fall through
            // and be kept as it is.
            Json j = Json::parse(line, nullptr, false);
            if (!j.is_discarded()) {
                out += condenser.dump(j);
                continue;
            }
        }
        out += line + "\n";
    }
    return out;
}

// The full path of a clip line of a condensed dump, from the lines before it.
class PathTracker {
public:
    void see(const std::string& line) {
        if (line.size() < 2 || (line[0] != ' ' && line[0] != '+' && line[0] != '-')) return;
        // The first character is the mark and the spaces after it give the depth. In "+  d" the
        // name starts at 3, so depth is 2 and two ancestors stay on the stack.
        std::size_t depth = line.find_first_not_of(' ', 1) - 1;
        std::string name = line.substr(depth + 1, line.find(' ', depth + 1) - depth - 1);
        stack_.resize(std::min(depth, stack_.size()));
        stack_.push_back(name);
    }
    std::string path() const {
        std::string out;
        for (const std::string& n : stack_) out += (out.empty() ? "" : "/") + n;
        return out;
    }

private:
    std::vector<std::string> stack_;
};

std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::vector<std::string> e = lines(expected), a = lines(actual);
    std::size_t i = 0;
    std::string tick = "(before the first dump)";
    PathTracker where;
    while (i < e.size() && i < a.size() && e[i] == a[i]) {
        if (!e[i].empty() && e[i][0] == '@') tick = e[i];
        where.see(e[i]);
        ++i;
    }
    // The equal lines have set the ancestors; the recorded line that differs now adds its own
    // clip. If one text is the start of the other, the shorter side reports the end of output.
    if (i < e.size()) where.see(e[i]);
    std::ostringstream s;
    s << "first difference at line " << i + 1 << ", after " << tick << ", near clip "
      << where.path() << "\n"
      << "  recorded: " << (i < e.size() ? e[i] : "(end of output)") << "\n"
      << "  now:      " << (i < a.size() ? a[i] : "(end of output)");
    return s.str();
}

}  // namespace bc::testing
