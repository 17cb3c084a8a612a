// The one command line of every program: the checked settings, their precedence over the
// environment, the refusals and the plain options.
#include "app/options/options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/options/numbers.h"
#include "app/options/version.h"

namespace bc::options {
namespace {

using Env = std::map<std::string, std::string, std::less<>>;

// Takes every option the tests pass, so a refusal seen through read() comes from the value or
// spelling and not from a flag this program lacks. The narrower programs further down test that
// other case. The name here is also the prefix expected on each error line.
const Program kProgram{
    "birdclaw",
    "A program that takes every option.",
    {Flag::AdUnit, Flag::MoreGamesHost, Flag::NoAds, Flag::Cpu, Flag::Seed, Flag::Script,
     Flag::Stay, Flag::Record, Flag::ReportTiming, Flag::Trace, Flag::Games, Flag::Seconds},
    "1",
    ""};

// Parses against a map in place of the real environment, so variables set on the machine cannot
// change a result. A name not in the map gives nullopt, which differs from a variable that is set
// but empty.
Parsed read(std::vector<std::string> args, Env env = {}) {
    return parse(kProgram, args, [env](std::string_view name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    });
}

// A value and whether it should be accepted. It holds a bare pointer, so the text has to outlive
// the table. Literals do, and so do the host strings defined at namespace scope.
struct ValueCase {
    const char* value;
    bool good;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << '"' << c.value << "\" " << (c.good ? "good" : "bad");
}

// The option under test and the setting it fills.
struct Checked {
    const char* flag;
    // A pointer to member, so that one check() can serve any text setting.
    std::string GameSettings::*setting;
};

class CheckedValue : public ::testing::TestWithParam<ValueCase> {
protected:
    // A good value has to start the program and be stored unchanged, with no trimming or change of
    // case. A bad one has to stop it with exit code 2.
    void check(const Checked& checked) {
        const ValueCase& c = GetParam();
        Parsed r = read({checked.flag, c.value});
        EXPECT_EQ(r.start, c.good) << r.error;
        if (c.good) {
            EXPECT_EQ(r.options.game.*checked.setting, c.value);
        } else {
            EXPECT_EQ(r.exitCode, 2);
        }
    }
};

// The two settings have separate fixtures so that each can be instantiated with its own table of
// values.
class AdUnitValue : public CheckedValue {};
class HostValue : public CheckedValue {};

TEST_P(AdUnitValue, AcceptedOnlyInTheNetworksForm) {
    check({"--ad-unit", &GameSettings::adUnitId});
}

TEST_P(HostValue, AcceptedOnlyAsAPlainHostName) {
    check({"--more-games-host", &GameSettings::moreGamesHost});
}

// The accepted form is the lower-case prefix, 16 digits, a slash and 10 digits, matched from end
// to end. The bad cases each break one part of it: a digit too few or too many, another separator,
// capitals, a blank at either end or something after the last digit.
INSTANTIATE_TEST_SUITE_P(
    Table, AdUnitValue,
    ::testing::Values(ValueCase{"ca-app-pub-1234567890123456/0987654321", true},
                      ValueCase{"ca-app-pub-0000000000000000/0000000000", true},
                      ValueCase{"ca-app-pub-123456789012345/0987654321", false},    // 15 digits
                      ValueCase{"ca-app-pub-12345678901234567/0987654321", false},  // 17
                      ValueCase{"ca-app-pub-1234567890123456/098765432", false},    // 9
                      ValueCase{"ca-app-pub-1234567890123456/09876543210", false},  // 11
                      ValueCase{"ca-app-pub-1234567890123456-0987654321", false},
                      ValueCase{"ca-app-pub-1234567890123456/", false},
                      ValueCase{"ca-app-pub-12345678901234x6/0987654321", false},
                      ValueCase{"CA-APP-PUB-1234567890123456/0987654321", false},
                      ValueCase{"ca-app-1234567890123456/0987654321", false},
                      ValueCase{" ca-app-pub-1234567890123456/0987654321", false},
                      ValueCase{"ca-app-pub-1234567890123456/0987654321 ", false},
                      ValueCase{"ca-app-pub-1234567890123456/0987654321/1", false}));

const std::string kLabel63(63, 'a');
// One character over the 63 allowed in a label, while the whole name is still far below the limit
// of 253.
const std::string kLabel64(64, 'a');
// Three labels of 63 and one of 61 with the dots make 253 characters.
const std::string kHost253 =
    kLabel63 + "." + kLabel63 + "." + kLabel63 + "." + kLabel63.substr(0, 61);
// The extra letter makes the last label 62 long, which is still allowed, so this host can fail
// only on its total length.
const std::string kHost254 = kHost253 + "a";

// A host is made of labels of letters, digits and inner hyphens, joined by single dots, with an
// optional port from 1 to 65535. Both ends of the port range are tested with their neighbours 0
// and 65536. A scheme, user, path, query, blank or shell character is refused, and so is a letter
// outside ASCII, given here as its two UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, HostValue,
    ::testing::Values(ValueCase{"games.example.com", true}, ValueCase{"localhost", true},
                      ValueCase{"Games-4-You.example.ORG", true}, ValueCase{"127.0.0.1", true},
                      ValueCase{"a.b-c.d", true}, ValueCase{"localhost:8080", true},
                      ValueCase{"example.com:1", true}, ValueCase{"example.com:65535", true},
                      ValueCase{kLabel63.c_str(), true}, ValueCase{kHost253.c_str(), true},
                      ValueCase{kLabel64.c_str(), false}, ValueCase{kHost254.c_str(), false},
                      ValueCase{".example.com", false}, ValueCase{"example.com.", false},
                      ValueCase{"example..com", false}, ValueCase{"-example.com", false},
                      ValueCase{"example-.com", false}, ValueCase{"games.-x.com", false},
                      ValueCase{"exa_mple.com", false}, ValueCase{"example.com/path", false},
                      ValueCase{"https://example.com", false}, ValueCase{"user@example.com", false},
                      ValueCase{"example.com?x=1", false}, ValueCase{"exa mple.com", false},
                      ValueCase{"example.com;rm -rf", false}, ValueCase{"$(touch x)", false},
                      ValueCase{"example.com:0", false}, ValueCase{"example.com:65536", false},
                      ValueCase{"example.com:", false}, ValueCase{"example.com:80a", false},
                      ValueCase{"example.com:-1", false}, ValueCase{"example.com:80:81", false},
                      ValueCase{":8080", false}, ValueCase{"ex\xc3\xa4mple.com", false}));

// An empty command line and an empty environment are a valid start. The seed stays unset instead
// of taking some number, so the program can tell that none was given.
TEST(Settings, DefaultsWithNothingGiven) {
    Parsed r = read({});
    ASSERT_TRUE(r.start);
    EXPECT_EQ(r.options.game.adUnitId, GameSettings::kDefaultAdUnitId);
    EXPECT_EQ(r.options.game.moreGamesHost, GameSettings::kDefaultMoreGamesHost);
    EXPECT_TRUE(r.options.adsEnabled);
    EXPECT_EQ(r.options.cpu, "");
    EXPECT_EQ(r.options.script, "");
    EXPECT_FALSE(r.options.seed);
    EXPECT_FALSE(r.options.stay);
}

// What each source supplies and the two settings that should result. Both are checked in every
// case, so a value given for one must leave the other on its own source or default.
struct SourceCase {
    const char* name;
    std::vector<std::string> args;
    Env env;
    std::string adUnit;
    std::string host;
};

// Prints the case name alone, which keeps the failure text short.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

// Two valid identifiers that differ from each other, so the result shows which source it came
// from.
const char* const kUnitA = "ca-app-pub-1111111111111111/1111111111";
const char* const kUnitB = "ca-app-pub-2222222222222222/2222222222";

class SettingSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SettingSource, CommandLineWinsOverTheEnvironment) {
    const SourceCase& c = GetParam();
    Parsed r = read(c.args, c.env);
    ASSERT_TRUE(r.start) << r.error;
    EXPECT_EQ(r.options.game.adUnitId, c.adUnit);
    EXPECT_EQ(r.options.game.moreGamesHost, c.host);
}

// Each setting is resolved by itself: the last value on the command line, then a non-empty
// variable, then the default. In each_from_its_own_source the host comes from the command line
// while the identifier still comes from the environment.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingSource,
    ::testing::Values(
        SourceCase{"environment_only",
                   {},
                   {{"BIRDCLAW_AD_UNIT", kUnitA}, {"BIRDCLAW_MORE_GAMES_HOST", "env.example"}},
                   kUnitA,
                   "env.example"},
        SourceCase{"command_line_over_environment",
                   {"--ad-unit", kUnitB, "--more-games-host=cli.example"},
                   {{"BIRDCLAW_AD_UNIT", kUnitA}, {"BIRDCLAW_MORE_GAMES_HOST", "env.example"}},
                   kUnitB,
                   "cli.example"},
        SourceCase{"each_from_its_own_source",
                   {"--more-games-host", "cli.example"},
                   {{"BIRDCLAW_AD_UNIT", kUnitA}},
                   kUnitA,
                   "cli.example"},
        // The command line wins, so a bad value it overrides is never looked at.
        SourceCase{"bad_environment_overridden",
                   {"--ad-unit=" + std::string(kUnitB)},
                   {{"BIRDCLAW_AD_UNIT", "nonsense"}},
                   kUnitB,
                   GameSettings::kDefaultMoreGamesHost},
        SourceCase{"empty_environment_is_unset",
                   {},
                   {{"BIRDCLAW_AD_UNIT", ""}, {"BIRDCLAW_MORE_GAMES_HOST", ""}},
                   GameSettings::kDefaultAdUnitId,
                   GameSettings::kDefaultMoreGamesHost},
        SourceCase{"last_on_the_command_line_wins",
                   {"--ad-unit", kUnitA, "--ad-unit", kUnitB},
                   {},
                   kUnitB,
                   GameSettings::kDefaultMoreGamesHost}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    std::vector<std::string> args;
    Env env;
    // Fragments looked for anywhere in the error, so the wording between them can change without
    // breaking the table.
    std::vector<std::string> named;  // what the line must say
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// One line on standard error, naming the setting, where it came from and the form it needs.
TEST_P(Refusal, OneLineNamingTheSettingAndItsForm) {
    const RefusalCase& c = GetParam();
    Parsed r = read(c.args, c.env);
    EXPECT_FALSE(r.start);
    EXPECT_EQ(r.exitCode, 2);
    // The refusal goes into error alone. Output stays empty, so a caller that prints it adds
    // nothing to standard output.
    EXPECT_EQ(r.output, "");
    // The parser returns the line without a line break at its end. A break inside a refused value
    // has to be escaped too, or this check fails.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(r.error.rfind("birdclaw: ", 0), 0u) << r.error;
    for (const std::string& word : c.named)
        EXPECT_NE(r.error.find(word), std::string::npos) << r.error << "\nlacks: " << word;
}

// A value that starts with a hyphen is still taken as the value: --seed followed by -1 is a bad
// seed, not a missing one. A value option at the end of the line, or with nothing after its equals
// sign, is reported as needing a value. The expected \\n is a backslash and the letter n, the
// escaped form of the break.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    ::testing::Values(
        RefusalCase{{"--ad-unit", "ca-app-pub-1/2"},
                    {},
                    {"ad-unit identifier", "--ad-unit", "\"ca-app-pub-1/2\"",
                     "16 digits, a slash and 10 digits"}},
        RefusalCase{{},
                    {{"BIRDCLAW_AD_UNIT", "pub-x"}},
                    {"ad-unit identifier", "BIRDCLAW_AD_UNIT", "16 digits"}},
        RefusalCase{{"--more-games-host", "bad host;x"},
                    {},
                    {"more-games host", "--more-games-host", "plain host name", ":PORT"}},
        RefusalCase{{},
                    {{"BIRDCLAW_MORE_GAMES_HOST", "a..b"}},
                    {"more-games host", "BIRDCLAW_MORE_GAMES_HOST", "letters, digits"}},
        // A value with a line break still makes one line.
        RefusalCase{
            {"--more-games-host", "evil.example\nsecond line"}, {}, {"more-games host", "\\n"}},
        RefusalCase{{"--ad-unit"}, {}, {"--ad-unit needs a value"}},
        RefusalCase{{"--more-games-host="}, {}, {"--more-games-host needs a value"}},
        RefusalCase{{"--cpu"}, {}, {"--cpu needs a value"}},
        RefusalCase{{"--fullscreen"}, {}, {"unknown option", "--fullscreen", "--help"}},
        RefusalCase{{"--stay=1"}, {}, {"--stay takes no value"}},
        RefusalCase{{"--seed", "-1"}, {}, {"bad seed", "\"-1\"", "--seed", "whole number"}},
        RefusalCase{{"--seed=1x"}, {}, {"bad seed", "\"1x\""}},
        RefusalCase{{"--seed"}, {}, {"--seed needs a value", "whole number"}},
        RefusalCase{{"--cpu", "ARM v8"}, {}, {"bad processor family", "letters, digits"}},
        RefusalCase{{"--games", "0"}, {}, {"bad number of games", "--games"}},
        RefusalCase{{"--seconds", "-2"}, {}, {"bad time limit", "--seconds"}},
        RefusalCase{{"-x"}, {}, {"unknown option \"-x\""}},
        RefusalCase{{}, {{"BIRDCLAW_TRACE", "yes"}}, {"BIRDCLAW_TRACE", "\"yes\"", "1 or 0"}}));

// Each value option reads the same with a space or with '='.
TEST(Options, BothSpellingsOfEveryValueOption) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit number, so reading it through a signed or
    // floating type would fail. The script name contains a blank, which must survive because the
    // arguments arrive already split.
    const std::vector<std::pair<std::string, std::string>> given = {
        {"--ad-unit", "ca-app-pub-1234567890123456/0987654321"},
        {"--more-games-host", "games.example.com:8080"},
        {"--cpu", "ARM"},
        {"--seed", "18446744073709551615"},
        {"--script", "a b.txt"},
        {"--record", "out.txt"},
        {"--games", "300"},
        {"--seconds", "2.5"}};
    // The same pairs are built in both spellings: two arguments such as --games and 300, or the
    // single argument --games=300.
    std::vector<std::string> spaced, joined;
    for (const auto& [flag, value] : given) {
        spaced.insert(spaced.end(), {flag, value});
        joined.push_back(flag + "=" + value);
    }
    // Both lists go through the same expectations, so the two spellings cannot drift apart
    // unnoticed.
    for (const auto& args : {spaced, joined}) {
        Parsed r = read(args);
        ASSERT_TRUE(r.start) << r.error;
        EXPECT_EQ(r.options.game.adUnitId, "ca-app-pub-1234567890123456/0987654321");
        EXPECT_EQ(r.options.game.moreGamesHost, "games.example.com:8080");
        EXPECT_EQ(r.options.cpu, "ARM");
        EXPECT_EQ(r.options.seed, 18446744073709551615u);
        EXPECT_EQ(r.options.script, "a b.txt");
        EXPECT_EQ(r.options.record, "out.txt");
        EXPECT_EQ(r.options.games, 300u);
        EXPECT_EQ(r.options.seconds, 2.5);
    }
}

// An option the program does not take is refused like an unknown one.
TEST(Options, OnlyTheProgramsOwnOptions) {
    // A program that takes only --seed. The option --stay is valid for kProgram, so its refusal
    // here can come only from this list.
    const Program narrow{"birdclaw-headless", "", {Flag::Seed}, "1", ""};
    Parsed r = parse(narrow, {"--stay"});
    EXPECT_FALSE(r.start);
    EXPECT_EQ(r.exitCode, 2);
    // The full text is compared here, unlike in the Refusal table. It shows that the program's own
    // name is used both as the prefix and in the hint about help.
    EXPECT_EQ(r.error,
              "birdclaw-headless: unknown option \"--stay\" (see birdclaw-headless --help)");
    // The help is built from the same list, so it must not offer an option that parsing would
    // refuse.
    EXPECT_EQ(usageText(narrow).find("--stay"), std::string::npos);
}

// The debug trace is off unless asked for; the command line wins here too. A program
// without --trace leaves the variable alone.
TEST(Options, TraceOnlyWhenAskedFor) {
    struct Case {
        std::vector<std::string> args;
        Env env;
        bool trace;
    };
    // An empty variable counts as unset and leaves the trace off. The value junk is harmless
    // beside --trace because the command line already decides the matter. Without the option a
    // value other than 1 or 0 is refused, as the Refusal table shows with yes.
    for (const Case& c :
         {Case{{}, {}, false}, Case{{"--trace"}, {}, true},
          Case{{}, {{"BIRDCLAW_TRACE", "1"}}, true}, Case{{}, {{"BIRDCLAW_TRACE", "0"}}, false},
          Case{{}, {{"BIRDCLAW_TRACE", ""}}, false},
          Case{{"--trace"}, {{"BIRDCLAW_TRACE", "junk"}}, true}}) {
        Parsed r = read(c.args, c.env);
        ASSERT_TRUE(r.start) << r.error;
        EXPECT_EQ(r.options.trace, c.trace) << ::testing::PrintToString(c.args);
    }
    const Program driver{"birdclaw-headless", "", {Flag::Seed}, "1", ""};
    // The lookup answers junk for the trace variable. A program that takes --trace would refuse to
    // start on it, but this one does not take the option, so the value must not matter.
    Parsed r = parse(driver, {}, [](std::string_view name) -> std::optional<std::string> {
        if (name == kTraceEnv) return "junk";
        return std::nullopt;
    });
    EXPECT_TRUE(r.start) << r.error;
    EXPECT_EQ(usageText(driver).find("BIRDCLAW_TRACE"), std::string::npos);
}

// The options that change the game read back as the same game.
TEST(Options, GameArgumentsParseBackToTheSameGame) {
    Parsed r = read({"--seed", "99", "--cpu", "ARM", "--no-ads", "--stay"});
    ASSERT_TRUE(r.start);
    std::vector<std::string> args = gameArguments(r.options);
    // The option --stay is given but must not come back, since it does not change the game. The
    // order is part of the expectation, because the vectors are compared element by element.
    EXPECT_EQ(args, (std::vector<std::string>{"--seed", "99", "--cpu", "ARM", "--no-ads"}));
    // Parsing the produced list closes the circle: an argument written in a form that the parser
    // refuses or reads differently would show up here.
    Parsed back = read(args);
    EXPECT_EQ(back.options.seed, 99u);
    EXPECT_EQ(back.options.cpu, "ARM");
    EXPECT_FALSE(back.options.adsEnabled);
}

// The whole text has to be a plain decimal number. A point may stand first or last as long as
// there is a digit, and an exponent needs digits of its own. Hexadecimal, inf and nan, which the C
// function strtod would accept, are refused, as are blanks, a decimal comma and 1e999, which
// overflows a double.
TEST(Numbers, RealsInTheScriptsGrammarOnly) {
    struct Case {
        const char* text;
        bool good;
        double value;
    } cases[] = {{"0", true, 0},    {"-1.5", true, -1.5}, {"+2", true, 2},        {".5", true, 0.5},
                 {"5.", true, 5},   {"1e3", true, 1000},  {"2.5E-1", true, 0.25}, {"", false, 0},
                 {".", false, 0},   {"-", false, 0},      {"1e", false, 0},       {"nan", false, 0},
                 {"inf", false, 0}, {"0x10", false, 0},   {" 1", false, 0},       {"1 ", false, 0},
                 {"1,5", false, 0}, {"1e999", false, 0},  {"+-1", false, 0}};
    for (const Case& c : cases) {
        // A start value that no case expects, so a parse that reports success without storing its
        // result is caught. After a failed parse the content of v is not checked.
        double v = -99;
        EXPECT_EQ(parseReal(c.text, v), c.good) << c.text;
        if (c.good) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Numbers, FormattedRealsReadBackExactly) {
    // The list holds values that short formatting would damage. 1.0 / 3 has no finite decimal
    // form, and 399.99999999999994 is the double just below 400, so printing too few digits would
    // turn it into 400.
    for (double v : {0.0, 1.0, -0.1, 1.0 / 3, 399.99999999999994, 1e-7, 123456789.125}) {
        double back = 0;
        ASSERT_TRUE(parseReal(formatReal(v), back)) << formatReal(v);
        // Compared exactly and not within a tolerance, because the text has to give back the very
        // same double.
        EXPECT_EQ(back, v) << formatReal(v);
    }
    // Exactness must not cost readability: no padding zeros, and no decimal point on a whole
    // number.
    EXPECT_EQ(formatReal(0.5), "0.5");
    EXPECT_EQ(formatReal(400), "400");
}

// Both spellings are mixed on one line, and options without a value stand before and after those
// with one. A flag that swallowed its neighbour would leave a later setting wrong.
TEST(Settings, PlainOptions) {
    Parsed r = read({"--no-ads", "--cpu", "ARM", "--script=demo.txt", "--stay"});
    ASSERT_TRUE(r.start) << r.error;
    EXPECT_FALSE(r.options.adsEnabled);
    EXPECT_EQ(r.options.cpu, "ARM");
    EXPECT_EQ(r.options.script, "demo.txt");
    EXPECT_TRUE(r.options.stay);
}

TEST(Settings, HelpListsEveryOptionAndStartsNothing) {
    // Help wins over a bad value given with it.
    Parsed r = read({"--ad-unit", "bad", "--help"});
    EXPECT_FALSE(r.start);
    // Help is a normal end with exit code 0, where a refusal gives 2. The bad identifier in front
    // of it must leave no error behind.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.error, "");
    // The environment variables are looked for as well, since the help is where a user learns that
    // they exist.
    for (const char* option :
         {"--ad-unit", "--more-games-host", "--no-ads", "--cpu", "--script", "--stay", "--trace",
          "--version", "--help", "BIRDCLAW_AD_UNIT", "BIRDCLAW_MORE_GAMES_HOST", "BIRDCLAW_TRACE"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

// A program with nowhere to write --help (the page) still stops at it, with no text.
TEST(Settings, WithoutAUsageTextHelpStopsWithNothingToWrite) {
    // Works on a copy, so that the shared kProgram keeps its help text for the other tests.
    Program quiet = kProgram;
    quiet.usage = nullptr;
    Parsed help = parse(quiet, {"--seed", "7", "--help"});
    EXPECT_FALSE(help.start);
    EXPECT_EQ(help.exitCode, 0);
    // Output and error are both empty, so the caller learns only from start and the exit code that
    // it should stop.
    EXPECT_EQ(help.output, "");
    EXPECT_EQ(help.error, "");
    // Losing the help text must not affect the rest: the same program still reads its seed and
    // starts.
    Parsed seed = parse(quiet, {"--seed", "7"});
    EXPECT_TRUE(seed.start);
    EXPECT_EQ(seed.options.seed, 7u);
    // The version line does not depend on the usage text, so it is still printed.
    EXPECT_EQ(parse(quiet, {"--version"}).output, std::string("birdclaw ") + version() + "\n");
}

// Like help, this stops the program with exit code 0. The text goes to output and ends with its
// own line break, unlike the refusal line, which has none.
TEST(Settings, VersionIsPrinted) {
    Parsed r = read({"--version"});
    EXPECT_FALSE(r.start);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, std::string("birdclaw ") + version() + "\n");
}

// The more-games address is the checked host with the fixed path and query.
TEST(Settings, AddressBuiltFromTheHost) {
    // The second host carries a port, which has to stay between the host and the path. The scheme
    // is https for both, even for localhost.
    for (const char* host : {"games.example.com", "localhost:8080"}) {
        Parsed r = read({"--more-games-host", host});
        ASSERT_TRUE(r.start);
        EXPECT_EQ(r.options.game.moreGamesUrl(),
                  std::string("https://") + host +
                      "/?utm_source=app&utm_medium=moregames&utm_campaign=Telvori");
    }
}

}  // namespace
}  // namespace bc::options
