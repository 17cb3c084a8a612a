#pragma once
// The level's points and timer live as decimal text in its display fields.
#include <charconv>
#include <string>
#include <string_view>

namespace bc::level_text {

// The whole number the text starts with, 0 when it starts with none.
inline int toInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

inline std::string fromInt(int value) { return std::to_string(value); }

}  // namespace bc::level_text
