// Lines that cannot be run stop the script with code 2 and say which line and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace bc::testing {
namespace {

// The line is a std::string so that it can hold a zero byte, which one of the cases does.
struct BadLine {
    std::string line;
    const char* says;  // part of the message after "line N: "
};

// Lets the test library show a failing case by its script line instead of by the raw bytes of the
// struct.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

// Each entry pairs a line with a piece of its message. Command names are case-sensitive, so "Tick"
// is unknown. A tick count with more digits than 64 bits can hold gets the same message as one
// just over the limit, and nan and inf are refused as coordinates. The zero-byte entry passes its
// length of 5, since the text would otherwise end at the zero.
const BadLine kBadLines[] = {
    {"jump 3", "unknown command \"jump\""},
    {"Tick", "unknown command"},
    {std::string("\x01\xff\0zz", 5), "unknown command"},
    {"tick -1", "bad tick count"},
    {"tick 1.5", "bad tick count"},
    {"tick abc", "bad tick count"},
    {"tick 10000001", "bad tick count"},
    {"tick 99999999999999999999999", "bad tick count"},
    {"tick 1 2", "too many arguments; usage: tick [N]"},
    {"key", "missing arguments; usage: key NAME"},
    {"key Tab", "unknown key \"Tab\""},
    {"key ab", "unknown key"},
    {"key Enter Enter", "too many arguments"},
    {"click", "usage: click PATH"},
    {"click AppRoot/nothing", "no clip at AppRoot/nothing"},
    {"over AppRoot/menustart/go/x", "no clip at"},
    {"out nothing", "no clip at"},
    {"tap 1", "usage: tap X Y"},
    {"tap x 2", "bad x \"x\""},
    {"tap 1 nan", "bad y"},
    {"tap 1 inf", "bad y"},
    {"ad-received now", "too many arguments"},
    {"random", "usage: random R [R ...]"},
    {"random 1", "bad random value \"1\""},
    {"random -0.1", "bad random value"},
    {"random 0.5 z", "bad random value \"z\""},
    {"dump nothing", "no clip at nothing"},
    {"dump a b", "too many arguments"},
    {"expect AppRoot frame", "usage: expect PATH PROPERTY VALUE"},
    {"expect AppRoot nosuch 1", "AppRoot has no property nosuch"},
    {"shot", "usage: shot FILE"},
    {"move 1", "usage: move X Y"},
    {"press 1 y", "bad y \"y\""},
    {"release nan 1", "bad x"},
    {"leave now", "too many arguments"},
    {"click AppRoot//menustart/go", "bad path \"AppRoot//menustart/go\": an empty name"},
    {"click AppRoot/menustart/", "an empty name between slashes"},
    {"dump /AppRoot", "an empty name between slashes"},
    {"expect AppRoot name \"AppRoot", "bad value \"\\\"AppRoot\": a quoted text needs its closing"},
    {"expect AppRoot name \"App\\qRoot\"", "bad value"},
    {"options --seed 3", "only at the head of a script"},
};

// Joins the session fixture with the parameter interface, so each bad line runs against a game of
// its own.
class ErrorTest : public SessionTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ErrorTest, StopsWithCodeTwoNamingTheLine) {
    // The script is a good tick, an empty line, the bad line and another tick. The empty line
    // counts too, which makes the bad line number 3.
    CommandResult r = session->runScript("tick\n\n" + GetParam().line + "\ntick");
    EXPECT_EQ(r.status, CommandStatus::Error);
    EXPECT_EQ(r.exitCode(), 2);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(r.message.rfind("line 3: ", 0), 0u) << r.message;
    EXPECT_THAT(r.message, ::testing::HasSubstr(GetParam().says));
    // One tick ran before the bad line; a count of 2 would mean that the script went on after the
    // error.
    EXPECT_EQ(session->stage().tickCount(), 1u);  // nothing of the bad line ran, nor after it
}

INSTANTIATE_TEST_SUITE_P(Lines, ErrorTest, ::testing::ValuesIn(kBadLines));

// What a message quotes of a bad line is cut short and shows only printable UTF-8.
TEST_F(SessionTest, MessagesQuoteBadLinesShortAndPrintable) {
    struct Case {
        std::string line;
        std::string says;
    } cases[] = {
        {"tick " + std::string(10'000'000, '9'),
         "bad tick count \"" + std::string(60, '9') + "\xE2\x80\xA6\""},
        {"key " + std::string(5000, 'x'),
         "unknown key \"" + std::string(60, 'x') + "\xE2\x80\xA6\""},
        {"fly\xff\xfe", "unknown command \"fly\\xFF\\xFE\""},
        {"fly\xc3\xa4\x1b", "unknown command \"fly\xc3\xa4\\u001b\""},  // UTF-8 kept, ESC escaped
        {"click A/\xe2\x82", "no clip at A/\\xE2\\x82"},                // a cut-off sequence
    };
    for (const Case& c : cases) {
        // A new session for each case, so no error is reported by a session that has already
        // failed.
        session = newSession();
        CommandResult r = session->run(c.line);
        EXPECT_EQ(r.status, CommandStatus::Error);
        EXPECT_THAT(r.message, ::testing::HasSubstr(c.says)) << c.says;
        // Holds the whole message to a small size, even for the case with ten million digits.
        EXPECT_LT(r.message.size(), 300u);
    }
}

TEST_F(SessionTest, OptionsAtTheHeadOnlyAreChecked) {
    // A comment above the options line does not end the head of the script. The session already
    // exists with its own seed and CPU, and these options are still accepted.
    EXPECT_EQ(session->runScript("# recorded\noptions --seed 3 --cpu ARM --no-ads\n").status,
              CommandStatus::Ok);
    // A fresh session makes the next line the first of its script again; later on, an options line
    // would be refused for its place and not for its bad seed.
    session = newSession();
    CommandResult r = session->run("options --seed=x");
    EXPECT_EQ(r.status, CommandStatus::Error);
    EXPECT_THAT(r.message, ::testing::HasSubstr("line 1: options: bad seed \"x\""));
    session = newSession();
    r = session->run("options --stay");
    EXPECT_THAT(r.message, ::testing::HasSubstr("unknown option \"--stay\""));
}

// A '#' opens a comment at the start of a word but not inside one, so "tick#not" is read as a
// single unknown command. Tabs and a carriage return count as spacing.
TEST_F(SessionTest, BlankLinesCommentsAndOddSpacingRunFine) {
    CommandResult r = session->runScript(
        "\n"
        "   \t\n"
        "# a comment\n"
        "   # an indented comment\n"
        "tick 2 # two ticks\n"
        "\ttick\t3\r\n"
        "tick#not a comment, so not a number\n");
    EXPECT_EQ(r.status, CommandStatus::Error);
    EXPECT_THAT(r.message, ::testing::StartsWith("line 7: unknown command"));
    // 2 + 3 ticks from the two good lines, so both were read with their odd spacing.
    EXPECT_EQ(session->stage().tickCount(), 5u);
}

}  // namespace
}  // namespace bc::testing
