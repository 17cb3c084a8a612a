// Decimal numbers in script lines: the whole word is the number, finite, in plain decimal.
#include <gtest/gtest.h>

#include "app/options/numbers.h"

namespace bc {
namespace {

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
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace bc
