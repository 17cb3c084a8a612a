#pragma once
// Numbers as options and script lines write them: the whole text must be the number, with
// no spaces around it and nothing after it. The same in every build (no locale, no
// library float parser that some standard libraries lack).
#include <cstdint>
#include <string>
#include <string_view>

namespace bc {

bool parseInteger(std::string_view text, std::int64_t& out);
bool parseUnsigned(std::string_view text, std::uint64_t& out);
// A finite decimal number: [+-] digits [. digits] [e [+-] digits].
bool parseReal(std::string_view text, double& out);

// The shortest decimal text that parseReal reads back as exactly `value`.
std::string formatReal(double value);

}  // namespace bc
