#include "app/options/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

}  // namespace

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
    // The grammar is checked here; strtod then only converts what is known to be a number.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t whole = digits(text, i);
    std::size_t end = whole;
    bool any = whole > i;
    if (end < text.size() && text[end] == '.') {
        std::size_t frac = digits(text, end + 1);
        any = any || frac > end + 1;
        end = frac;
    }
    if (!any) return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        std::size_t exp = digits(text, e);
        if (exp == e) return false;
        end = exp;
    }
    if (end != text.size()) return false;
    std::string copy(text);
    out = std::strtod(copy.c_str(), nullptr);
    return std::isfinite(out);
}

std::string formatReal(double value) {
    char buf[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        double back = 0;
        // %g writes 400 as 4e+02 at low precision; plain figures read better where they fit.
        bool exponent = std::string_view(buf).find('e') != std::string_view::npos;
        bool plainFits = std::fabs(value) >= 1e-5 && std::fabs(value) < 1e15;
        if (parseReal(buf, back) && back == value && !(exponent && plainFits)) break;
    }
    return buf;
}

}  // namespace bc
