#pragma once
// Points live as the decimal text of a display field; every change goes through these.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace bc {

// The integer that the text starts with; 0 when it starts with no number.
inline std::int32_t parsePoints(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

inline std::string pointsText(std::int32_t value) { return std::to_string(value); }

}  // namespace bc
