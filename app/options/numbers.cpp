#include "app/options/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bc {

namespace {

// Exact natural numbers, just large enough to hold a decimal and a double's midpoint side
// by side (a few thousand bits).
class Big {
public:
    explicit Big(std::uint64_t v = 0) {
        for (; v; v >>= 32) w_.push_back(static_cast<std::uint32_t>(v));
    }
    void mulAdd(std::uint32_t m, std::uint32_t add = 0) {
        std::uint64_t carry = add;
        for (std::uint32_t& x : w_) {
            carry += std::uint64_t(x) * m;
            x = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) w_.push_back(static_cast<std::uint32_t>(carry));
    }
    void mulPow10(std::int64_t k) {
        for (; k >= 9; k -= 9) mulAdd(1'000'000'000);
        static const std::uint32_t small[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
        if (k > 0) mulAdd(small[k]);
    }
    void mulPow2(std::int64_t k) {
        if (w_.empty() || k <= 0) return;
        w_.insert(w_.begin(), static_cast<std::size_t>(k / 32), 0);
        if (int bits = static_cast<int>(k % 32)) mulAdd(std::uint32_t(1) << bits);
    }
    friend int compare(const Big& a, const Big& b) {
        if (a.w_.size() != b.w_.size()) return a.w_.size() < b.w_.size() ? -1 : 1;
        for (std::size_t k = a.w_.size(); k-- > 0;)
            if (a.w_[k] != b.w_[k]) return a.w_[k] < b.w_[k] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint32_t> w_;  // least significant first, no leading zero words
};

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::uint64_t bitsOf(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
double fromBits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// figures x 10^exp10 against the number (2m + 1) x 2^(e2 - 1) halfway above m x 2^e2 (or,
// with `quarter`, (4m - 1) x 2^(e2 - 2) just below): -1, 0 or 1.
int compareHalfway(const Big& figures, std::int64_t exp10, std::uint64_t m, int e2, bool below,
                   bool quarter) {
    Big left = figures;
    Big right(quarter ? 4 * m - 1 : below ? 2 * m - 1 : 2 * m + 1);
    int shift = e2 - (quarter ? 2 : 1);
    if (exp10 >= 0) {
        left.mulPow10(exp10);
    } else {
        right.mulPow10(-exp10);
    }
    if (shift >= 0) {
        right.mulPow2(shift);
    } else {
        left.mulPow2(-shift);
    }
    return compare(left, right);
}

// The double nearest to figures x 10^exp10 (ties to even), as a correctly rounded strtod
// gives it; infinity past the largest double. FIGURES: decimal digits only.
double decimalToDouble(std::string figures, std::int64_t exp10) {
    std::size_t lead = figures.find_first_not_of('0');
    if (lead == std::string::npos) return 0;
    figures.erase(0, lead);
    std::size_t last = figures.find_last_not_of('0');
    exp10 += std::int64_t(figures.size() - 1 - last);
    figures.resize(last + 1);
    // A double's midpoints have at most 767 significant digits: past 800, the figures left
    // out only say "a little more", which one last 1 says as well.
    constexpr std::size_t kKept = 800;
    if (figures.size() > kKept) {
        exp10 += std::int64_t(figures.size() - kKept - 1);
        figures.resize(kKept);
        figures += '1';
    }
    const std::int64_t n = std::int64_t(figures.size());
    if (n - 1 + exp10 >= 309) return HUGE_VAL;  // at least 1e309
    if (n + exp10 <= -325) return 0;            // below 1e-325, under half the least double

    std::uint64_t head = 0;
    const std::int64_t taken = std::min<std::int64_t>(n, 19);
    for (std::int64_t k = 0; k < taken; ++k) head = head * 10 + std::uint64_t(figures[k] - '0');
    // Exact in a double, and one rounding: the common case.
    if (n <= 15 && exp10 >= -22 && exp10 <= 22 + (15 - n)) {
        double x = double(head);
        if (exp10 > 22) {
            x *= kPow10[exp10 - 22];
            exp10 = 22;
        }
        return exp10 >= 0 ? x * kPow10[exp10] : x / kPow10[-exp10];
    }
    // Otherwise a close guess, then exact comparisons with the midpoints on either side.
    std::int64_t k = exp10 + (n - taken);
    double x = double(head);
    if (k >= 0) {
        for (; k >= 22 && std::isfinite(x); k -= 22) x *= 1e22;
        x *= kPow10[std::min<std::int64_t>(k, 22)];
    } else {
        x = std::ldexp(x, 600);  // kept in the normal range while it shrinks
        for (; k <= -22; k += 22) x /= 1e22;
        x = std::ldexp(x / kPow10[-k], -600);
    }
    if (!std::isfinite(x)) x = fromBits(0x7fefffffffffffffull);

    Big exact;
    for (char c : figures) exact.mulAdd(10, std::uint32_t(c - '0'));
    for (;;) {
        std::uint64_t b = bitsOf(x);
        int field = static_cast<int>(b >> 52);
        std::uint64_t m = b & ((std::uint64_t(1) << 52) - 1);
        int e2 = -1074;
        if (field) {
            m |= std::uint64_t(1) << 52;
            e2 = field - 1075;
        }
        int up = compareHalfway(exact, exp10, m, e2, false, false);
        if (up > 0 || (up == 0 && (m & 1))) {
            if (b + 1 == 0x7ff0000000000000ull) return HUGE_VAL;
            x = fromBits(b + 1);
            continue;
        }
        if (m == 0) return x;
        bool quarter = m == (std::uint64_t(1) << 52) && field > 1;
        int down = compareHalfway(exact, exp10, m, e2, !quarter, quarter);
        if (down < 0 || (down == 0 && (m & 1))) {
            x = fromBits(b - 1);
            continue;
        }
        return x;
    }
}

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
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t whole = digits(text, i);
    std::size_t end = whole, fracStart = whole, fracEnd = whole;
    bool any = whole > i;
    if (end < text.size() && text[end] == '.') {
        fracStart = end + 1;
        fracEnd = digits(text, fracStart);
        any = any || fracEnd > fracStart;
        end = fracEnd;
    }
    if (!any) return false;
    std::int64_t exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        bool down = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) down = text[e++] == '-';
        std::size_t exp = digits(text, e);
        if (exp == e) return false;
        for (std::size_t k = e; k < exp; ++k)  // far past any double either way
            exponent = std::min<std::int64_t>(exponent * 10 + (text[k] - '0'), 1'000'000);
        if (down) exponent = -exponent;
        end = exp;
    }
    if (end != text.size()) return false;
    std::string figures(text.substr(i, whole - i));
    figures.append(text.substr(fracStart, fracEnd - fracStart));
    double v = decimalToDouble(figures, exponent - std::int64_t(fracEnd - fracStart));
    out = negative ? -v : v;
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
