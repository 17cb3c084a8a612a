/*
 * Checks the written form of advert unit identifiers, host names and processor family names. Each
 * public check cuts its text into pieces and passes them, or their characters, to the small
 * helpers, failing at the first piece that does not fit. Letters and digits are compared as ASCII
 * ranges, so the locale has no effect, and no state is kept.
 */
#include "app/options/validate.h"

namespace bc::options {

namespace {

constexpr std::string_view kAdUnitPrefix = "ca-app-pub-";
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool allDigits(std::string_view s, std::size_t count) {
    if (s.size() != count) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

bool isLabel(std::string_view label) {
    if (label.empty() || label.size() > kMaxLabelLength) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!isLetterOrDigit(c) && c != '-') return false;
    return true;
}

// Five digits at most keep value within 99999, so it cannot overflow. "00080" passes as 80, while
// "0" and "65536" fail the range.
bool isPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

bool isAdUnitId(std::string_view id) {
    if (id.substr(0, kAdUnitPrefix.size()) != kAdUnitPrefix) return false;
    // In range because the prefix matched; a shorter id has already failed above.
    std::string_view rest = id.substr(kAdUnitPrefix.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    // A second slash lands in the unit number and fails as a non-digit.
    return allDigits(rest.substr(0, slash), 16) && allDigits(rest.substr(slash + 1), 10);
}

bool isHostName(std::string_view host) {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        if (!isPort(host.substr(colon + 1))) return false;
        host = host.substr(0, colon);
    }
    // The length is taken after the port is cut off.
    if (host.empty() || host.size() > kMaxHostLength) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        // Without a further dot the count runs past the end and substr clamps it. "a..b" and "a."
        // both give an empty label and fail.
        if (!isLabel(host.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool isCpuName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!isLetterOrDigit(c) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace bc::options
