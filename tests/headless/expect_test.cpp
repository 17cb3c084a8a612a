// expect: which written values match which dumped ones, and what a mismatch reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace bc::testing {
namespace {

struct ExpectCase {
    const char* line;
    CommandStatus status;
};

void PrintTo(const ExpectCase& c, std::ostream* os) { *os << c.line; }

constexpr auto Ok = CommandStatus::Ok;
constexpr auto Differs = CommandStatus::Mismatch;
constexpr auto Error = CommandStatus::Error;

// Paths are relative to the first level; "/" and AppRoot are written out.
const ExpectCase kCases[] = {
    // numbers, within a small tolerance
    {"AppRoot frame 5", Ok},  // Go moved the root to frame 5
    {"AppRoot frame 5.0000000001", Ok},
    {"AppRoot frame 5.01", Differs},
    {"AppRoot frame 4", Differs},
    {"AppRoot frame five", Differs},
    {"AppRoot frame \"5\"", Ok},
    {"@ KiekVistu 17", Ok},
    {"@ Timeris 1440", Ok},
    {"@ Timeris 1439", Differs},
    // booleans
    {"AppRoot playing false", Ok},
    {"AppRoot playing true", Differs},
    {"AppRoot playing 0", Differs},
    {"AppRoot/Zaidimas Pasaga false", Ok},
    {"@/Gaudytojas visible true", Ok},
    // null
    {"@/Gaudytojas label null", Ok},
    {"@/Gaudytojas label sauna", Differs},
    {"@/Gaudytojas/Sniuras/Znyples/Znyples2 bounds null", Ok},
    {"AppRoot bounds null", Differs},
    // strings, bare or JSON-quoted; a text compares exactly
    {"AppRoot name AppRoot", Ok},
    {"AppRoot name \"AppRoot\"", Ok},
    {"AppRoot symbol Zaidimas", Differs},
    {"@/Goal text 65", Ok},
    {"@/Goal text \"65\"", Ok},
    {"@/Goal text 65.0", Differs},
    {"@/Goal text 6", Differs},
    {"@/Time text \"\"", Ok},
    {"@/Time text \" \"", Differs},
    {"@/Score text \"a #1 b\"", Ok},
    {"@/Score text a #1 b", Differs},  // a bare '#' starts a comment
    // arrays and objects compare as JSON
    {"@ stage [0, 0]", Ok},
    {"@ stage [0,0.0000000001]", Ok},
    {"@ stage [0, 1]", Differs},
    {"@ stage [0]", Differs},
    {"@/Znyples fields {}", Error},  // no clip of that name directly in the level
    {"@/Gaudytojas/Sniuras/Znyples fields {}", Ok},
    {"@/Gaudytojas/Sniuras/Znyples fields {\"a\": 1}", Differs},
    // the display top also answers its platform counters
    {"/ tick 0", Ok},
    {"/ volume 1", Ok},
    {"/ exited false", Ok},
    {"/ focus null", Ok},
    {"/ name \"\"", Ok},
    // not a property, not a clip
    {"AppRoot nosuch 1", Error},
    {"AppRoot/nothing frame 1", Error},
};

class ExpectTest : public SessionTest, public ::testing::WithParamInterface<ExpectCase> {
protected:
    void SetUp() override {
        startGame();
        Stage& s = session->stage();
        s.setText(at(std::string(kLevel1) + "/Time").id(), "");
        s.setText(at(std::string(kLevel1) + "/Score").id(), "a #1 b");
    }
};

TEST_P(ExpectTest, ComparesTheDumpedValue) {
    std::string line = GetParam().line;
    if (line[0] == '@') line.replace(0, 1, kLevel1);
    CommandResult r = session->run("expect " + line);
    EXPECT_EQ(r.status, GetParam().status) << r.message;
    EXPECT_EQ(r.exitCode(), r.status == Ok ? 0 : r.status == Differs ? 1 : 2);
    EXPECT_EQ(r.message.empty(), r.status == Ok) << r.message;
}

INSTANTIATE_TEST_SUITE_P(Values, ExpectTest, ::testing::ValuesIn(kCases));

TEST_F(SessionTest, AMismatchNamesTheLineAndBothValues) {
    CommandResult r = session->runScript(
        "tick 2\n"
        "# a comment counts as a line\n"
        "expect AppRoot frame 1\n"
        "expect AppRoot name \"Root\"\n"
        "tick");
    EXPECT_EQ(r.status, CommandStatus::Mismatch);
    EXPECT_EQ(r.exitCode(), 1);
    EXPECT_EQ(r.message, "line 4: expect AppRoot name: expected \"Root\", got \"AppRoot\"");
    EXPECT_EQ(session->stage().tickCount(), 2u);  // the script stopped at the failure
}

}  // namespace
}  // namespace bc::testing
