/*
 * Splits a line in two passes: the first finds where a comment begins, minding quotes, and the
 * second cuts the trimmed rest at blanks. Quotes matter only to the first pass, so `"a b"` still
 * makes two words.
 */
#include "app/script/script_line.h"

namespace bc::script {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string_view ScriptLine::from(std::size_t i) const {
    if (i >= words.size()) return {};
    // Both views share one buffer, so the pointer difference is the word's offset in text.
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
            if (c == '\\') {
                // Steps over the escaped character, so `\"` does not end the quoted stretch.
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            // A quote left open runs to the line's end, and a '#' after it is kept.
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
    while (i < t.size()) {
        while (i < t.size() && blank(t[i])) ++i;
        std::size_t j = i;
        while (j < t.size() && !blank(t[j])) ++j;
        if (j > i) out.words.push_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace bc::script
