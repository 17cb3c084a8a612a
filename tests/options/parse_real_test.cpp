// Decimal numbers in script lines: the whole word is the number, finite, in plain decimal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/options/numbers.h"

namespace bc {
namespace {

// A word is either taken whole or refused, so a good number followed by a stray character, as in
// "1x" or "1 ", fails like an empty word. The value column is compared just for accepted rows.
TEST(ParseReal, TakesPlainDecimalsAndRefusesEverythingElse) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1", true, 1},    {"-2.5", true, -2.5}, {"+3", true, 3},      {".5", true, 0.5},
        {"5.", true, 5},   {"1e3", true, 1000},  {"1E-2", true, 0.01}, {"0.1", true, 0.1},
        {"", false, 0},    {"+", false, 0},      {"-", false, 0},      {".", false, 0},
        {"1e", false, 0},  {"1x", false, 0},     {" 1", false, 0},     {"1 ", false, 0},
        {"inf", false, 0}, {"nan", false, 0},    {"0x10", false, 0},   {"1e999", false, 0},
        {"+-1", false, 0}, {"--1", false, 0},    {"1.2.3", false, 0},  {"e5", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(parseReal(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            // Exact equality is deliberate: 0.1 has to come out as the very double the compiler
            // makes of the literal.
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// parseReal converts on its own (the browser build has no float parser to spare); it must
// give exactly what a correctly rounded strtod gives, or scripts would play differently.
::testing::AssertionResult sameAsStrtod(const std::string& text) {
    // Callers must pass a well-formed number, since strtod gets no end pointer and would silently
    // stop at a bad character. Overflow makes strtod return infinity, which must match a refusal;
    // underflow to zero is finite and must be accepted. Comparing bytes tells -0 from 0, which ==
    // would not.
    double mine = 0;
    bool ok = parseReal(text, mine);
    double want = std::strtod(text.c_str(), nullptr);
    if (ok != std::isfinite(want) || (ok && std::memcmp(&mine, &want, sizeof mine) != 0)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g, not %.17g", mine, want);
        return ::testing::AssertionFailure() << text << ": " << (ok ? buf : "refused");
    }
    return ::testing::AssertionSuccess();
}

TEST(ParseReal, RoundsAsStrtodDoesAtTheEdges) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ...992.
    // A single 1 far behind the point lifts it over the halfway mark, to ...994, so late digits
    // cannot be dropped.
    const char* cases[] = {
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "4.9e-324",
        "1e-400",
        "-1e-400",
        "-0",
        "0.000e5",
        "123456789012345678901234567890",
        "1e23",
        "8.98846567431158e307",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "9007199254740993",
        "9007199254740992.5",
        "9007199254740993.0000000000000000000001",
        "1e22",
        "1e-22",
        "123456789012345e8",
        "0.30000000000000004",
        "1e99999999999999999999",
        "1e-99999999999999999",
    };
    for (const char* c : cases) EXPECT_TRUE(sameAsStrtod(c));
    EXPECT_TRUE(sameAsStrtod("0." + std::string(1000, '0') + "1"));
    // The digits alone exceed the range of a double, but the exponent brings the value back to
    // 1e200, so overflow can be judged only after combining both.
    EXPECT_TRUE(sameAsStrtod("1" + std::string(900, '0') + "e-700"));
    EXPECT_TRUE(sameAsStrtod("9007199254740993" + std::string(900, '0') + "1e-900"));
}

TEST(ParseReal, RoundsAsStrtodDoesOnRandomDecimalsAndHalfwayCases) {
    std::mt19937_64 rng(7);
    for (int t = 0; t < 20000; ++t) {
        std::string s = rng() % 4 ? "" : "-";
        int n = 1 + int(rng() % (rng() % 5 ? 20 : 60));
        // A dot of 0 or n writes no point, so those draws are whole numbers.
        int dot = int(rng() % std::uint64_t(n + 1));
        for (int k = 0; k < n; ++k) {
            if (k == dot && k) s += '.';
            s += char('0' + rng() % 10);
        }
        if (rng() % 2) s += "e" + std::to_string(int(rng() % 700) - 350);
        ASSERT_TRUE(sameAsStrtod(s));
    }
    // Exactly between two neighbouring doubles, and just either side of it: long double
    // holds the midpoint exactly, and glibc prints it exactly.
    for (int t = 0; t < 2000; ++t) {
        // The mask clears the sign and the lowest exponent bit, so the exponent is never all ones
        // and x is never infinite or NaN.
        std::uint64_t bits = rng() & 0x7fefffffffffffffull;
        double x;
        std::memcpy(&x, &bits, sizeof x);
        long double mid = (static_cast<long double>(x) + std::nextafter(x, INFINITY)) / 2;
        static char buf[1000];
        // The 30 and 17 digit prints are rounded, which can move the text slightly off the
        // midpoint.
        for (int digits : {800, 30, 17}) {
            std::snprintf(buf, sizeof buf, "%.*Le", digits, mid);
            ASSERT_TRUE(sameAsStrtod(buf));
        }
    }
}

}  // namespace
}  // namespace bc
