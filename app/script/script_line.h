#pragma once
// Reading one line of a script: its words and the numbers they carry.
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/options/numbers.h"

namespace bc::script {

using bc::parseInteger;
using bc::parseReal;
using bc::parseUnsigned;

struct ScriptLine {
    std::string_view text;  // the line without its comment, trimmed
    std::vector<std::string_view> words;
    // The text from the start of word i to the end (for values that may hold spaces).
    std::string_view from(std::size_t i) const;
    bool empty() const { return words.empty(); }
};

// Words are separated by blanks. A '#' that starts a word, outside double quotes, starts
// a comment that runs to the end of the line. The views point into `line`.
ScriptLine splitLine(std::string_view line);

}  // namespace bc::script
