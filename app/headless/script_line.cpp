/*
 * Cuts a script line into its text and words and converts words to numbers. The comment and the
 * outer blanks go first, then the words are cut from what is left, so they point into `text` and
 * from() can find its way back. The number parsers accept a word only if all of it is used.
 */
#include "app/headless/script_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bc::headless {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

// The distance between the two pointers is the word's offset, so the rest comes back with its
// spacing intact: in `expect A text a  b`, word 3 onward is `a  b` with both spaces. Past the last
// word it is empty.
std::string_view ScriptLine::from(std::size_t i) const {
    if (i >= words.size()) return {};
    std::size_t start = static_cast<std::size_t>(words[i].data() - text.data());
    return text.substr(start);
}

ScriptLine splitLine(std::string_view line) {
    ScriptLine out;
    std::size_t end = line.size();
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // The escaped character is skipped, so `\"` does not close the quotes and expose a
            // later `#`.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#' && (i == 0 || blank(line[i - 1]))) {
            end = i;
            break;
        }
    }
    std::size_t start = 0;
    while (start < end && blank(line[start])) ++start;
    while (end > start && blank(line[end - 1])) --end;
    out.text = line.substr(start, end - start);

    std::size_t i = 0;
    std::string_view t = out.text;
    // Quotes do not hold words together here: `"a b"` gives two, and from() recovers the full
    // text.
    while (i < t.size()) {
        while (i < t.size() && blank(t[i])) ++i;
        std::size_t j = i;
        while (j < t.size() && !blank(t[j])) ++j;
        if (j > i) out.words.push_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

// Test the result before using `out`: for `12x` it returns false but has already stored 12.
bool parseInteger(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseUnsigned(std::string_view text, std::uint64_t& out) {
    if (text.empty() || text[0] == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseReal(std::string_view text, double& out) {
    if (text.empty()) return false;
    // Scripts may write a leading '+'.
    if (text[0] == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    // The form is checked here and converted by strtod, which rounds as from_chars does
    // (not every standard library has from_chars for double).
    std::size_t i = text[0] == '-' ? 1 : 0;
    // Moves the shared `i` past a run of digits, so each call continues where the last one
    // stopped.
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: `5.` and `.5` pass, `.` alone does not.
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != text.size()) return false;
    // strtod needs a terminating zero, which a view does not promise.
    std::string copy(text);
    out = std::strtod(copy.c_str(), nullptr);
    // `1e999` has a valid form but converts to infinity, so it is refused here.
    return std::isfinite(out);
}

}  // namespace bc::headless
