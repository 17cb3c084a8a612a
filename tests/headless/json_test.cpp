// The script language's own JSON: its text is byte for byte what a JSON library writes (the
// golden outputs were recorded with one), and it reads what such a library reads.
#include "app/script/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

namespace bc::testing {
namespace {

using script::Json;
using Library = nlohmann::ordered_json;

// Compact output with non-ASCII characters left as they are. The replace handler puts U+FFFD in
// place of invalid UTF-8; the default handler would throw on the broken texts below.
std::string libraryLine(const Library& j) {
    return j.dump(-1, ' ', false, Library::error_handler_t::replace);
}

TEST(Json, NumbersAreWrittenAsTheLibraryWritesThem) {
    // Picked for the edges of number formatting: both zeros, the sizes where plain digits give way
    // to an exponent, and the smallest and largest doubles.
    std::vector<double> reals = {0.0,  -0.0, 1.0,  -1.0,   0.1,    0.3,     1e15,
                                 1e16, 1e-5, 1e-4, 123.25, 1e300,  -2e-308, 5e-324,
                                 1e21, 1e22, 1e23, 400,    0.5e-6, 4.5e-7,  1.7976931348623157e308};
    // A fixed seed, so a failure comes back with the same numbers on the next run.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 5000; ++i) {
        // Random bits taken as a double cover the whole range of exponents, including subnormal
        // numbers and NaNs, which evenly spread numbers would hardly reach.
        std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        reals.push_back(x);
        // Six decimals, as dumps round them.
        reals.push_back(
            double(std::int64_t(rng() % 2'000'000'000'000'000) - 1'000'000'000'000'000) / 1e6);
    }
    // JSON has no form for NaN or infinity; the library writes null for them, and so must this
    // writer.
    reals.push_back(std::nan(""));
    reals.push_back(INFINITY);
    for (double x : reals) EXPECT_EQ(Json(x).line(), libraryLine(Library(x))) << x;
    for (std::int64_t v : {std::int64_t(0), std::int64_t(-7), INT64_MIN, INT64_MAX})
        EXPECT_EQ(Json(v).line(), libraryLine(Library(v)));
    // Apart from the signed values because it does not fit in an int64_t, so it checks the
    // unsigned path.
    EXPECT_EQ(Json(UINT64_MAX).line(), libraryLine(Library(UINT64_MAX)));
}

TEST(Json, TextsAreEscapedAndRepairedAsTheLibraryDoes) {
    // The later entries are broken UTF-8: stray bytes, sequences cut short, overlong forms, a
    // surrogate and a code point above U+10FFFF. Both writers must replace the same bytes, so in
    // "\xc3(" the bracket has to be treated alike.
    const char* texts[] = {
        "",
        "plain",
        "quote \" and \\ back",
        "\b\f\n\r\t",
        "\x01\x1f\x7f",
        "é ü ⛄ 𝄞",
        "\xff",
        "a\x80z",
        "\xc3",
        "\xc3(",
        "\xe0\x80\x80",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        "\xf0\x9f\x98",
        "\xf0\x9f\x98!",
        "\xe2\x82",
        "\xc0\xaf",
        "ok\xe2\x82\xac\xe2",
    };
    for (const char* t : texts) EXPECT_EQ(Json(t).line(), libraryLine(Library(t))) << t;
}

TEST(Json, ObjectsKeepTheirOrderAndArraysNest) {
    Json j = Json::object();
    j["b"] = 1;
    j["a"] = Json::array({Json(true), Json(), Json("x"), Json::object(), Json::array()});
    j["b"] = 2.5;  // set again: keeps its place
    EXPECT_EQ(j.line(), R"({"b":2.5,"a":[true,null,"x",{},[]]})");
    EXPECT_EQ(Json::object().line(), "{}");
}

TEST(Json, ReadsWhatTheLibraryReadsAndRefusesTheRest) {
    const char* inputs[] = {
        "1",
        "-0",
        "1.5e3",
        " [1, 2 ]\t",
        "{\"a\": {\"b\": [null, true, false]}}",
        "\"\\u00e9\\ud834\\udd1e\\/\\b\"",
        "\"é\"",
        "{\"a\":1,\"a\":2}",
        "\xEF\xBB\xBF 1",
        // refused
        "",
        " ",
        "01",
        "1.",
        ".5",
        "+1",
        "-",
        "1e",
        "1e+",
        "[1,]",
        "{\"a\"}",
        "{a:1}",
        "[1 2]",
        "tru",
        "nul",
        "truex",
        "\"open",
        "\"bad \\x\"",
        "\"\\ud834\"",
        "\"\\udd1e\"",
        "\"\\u12G4\"",
        "\"tab\tin\"",
        "\"\xff\"",
        "\"\xc3\"",
        "1 2",
        "1e999",
        "-1e999",
        "/**/1",
        "\xEF\xBB",
        "[",
        "{",
        "\"\xe0\x80\x80\"",
    };
    for (const char* in : inputs) {
        // With exceptions turned off, the library returns a discarded value for bad input, which
        // the next check compares with an empty optional.
        Library want = Library::parse(in, nullptr, false);
        std::optional<Json> got = Json::parse(in);
        // The library decides what is acceptable, so the "refused" mark in the list is for the
        // reader and has no effect on the test.
        ASSERT_EQ(got.has_value(), !want.is_discarded()) << in;
        if (got) {
            // Writes the value out and lets the library read it back, so the two are compared by
            // content and not by spelling.
            EXPECT_EQ(Library::parse(got->line()), want) << in;
        }
    }
}

// The depth limit is this reader's own, so the library is not consulted. It lies somewhere between
// 100 levels, which must pass, and 100000, which must be refused with an empty result.
TEST(Json, ReadingRefusesNestingDeeperThanAnyDump) {
    EXPECT_TRUE(Json::parse(std::string(100, '[') + std::string(100, ']')));
    EXPECT_FALSE(Json::parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace bc::testing
