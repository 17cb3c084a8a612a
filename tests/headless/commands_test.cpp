// Each script command reaches the game the way the player's input would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "session_fixture.h"

namespace bc::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CommandTest : public SessionTest {};

TEST_F(CommandTest, TickRunsTheGivenNumberOfTicks) {
    // The cases share one session, so the expected counts add up: 1, then 1+5=6, still 6 after
    // tick 0, then 6+24=30. Reordering them changes the numbers.
    struct Case {
        const char* line;
        std::uint64_t after;
    } cases[] = {{"tick", 1}, {"tick 5", 6}, {"tick 0", 6}, {"tick 24", 30}};
    for (const Case& c : cases) {
        ok(c.line);
        EXPECT_EQ(session->stage().tickCount(), c.after) << c.line;
    }
}

TEST_F(CommandTest, EnterKeyOnTheMenuStartsAGameOnRootFrameFour) {
    // The key goes to frame 4 and leaves no click trace, while a click on go ends on frame 5 with
    // one. The two ways into a game must stay distinct.
    CommandResult r = ok("key Enter");
    EXPECT_EQ(at("AppRoot").currentFrame(), 4);
    EXPECT_TRUE(at("AppRoot/Zaidimas"));
    EXPECT_FALSE(at("AppRoot/menustart"));
    EXPECT_THAT(r.output, ::testing::Not(Contains("trace: \"Mouse clicked\"")));
}

TEST_F(CommandTest, OtherKeysOnTheMenuDoNothing) {
    // All four keys run as one script before the checks, so a single key that started a game would
    // show.
    ok("key Space\nkey A\nkey 7\nkey Down");
    EXPECT_EQ(at("AppRoot").currentFrame(), 1);
    EXPECT_TRUE(at("AppRoot/menustart"));
}

TEST_F(CommandTest, ClickOnGoTracesAndStartsAGameOnRootFrameFive) {
    CommandResult r = ok("click AppRoot/menustart/go");
    EXPECT_THAT(r.output, Contains("trace: \"Mouse clicked\""));
    EXPECT_EQ(at("AppRoot").currentFrame(), 5);
    EXPECT_TRUE(at(kLevel1));
}

TEST_F(CommandTest, ClickReachesNothingOnAHiddenClipOrOneWithoutAHandler) {
    // The frame check at the end covers both clicks: had either one started a game, the root would
    // have left frame 1. The output check concerns the second click alone.
    ok("click AppRoot/menustart/totorial");
    session->stage().setVisible(at("AppRoot/menustart/go").id(), false);
    CommandResult r = ok("click AppRoot/menustart/go");
    EXPECT_THAT(r.output, IsEmpty());
    EXPECT_EQ(at("AppRoot").currentFrame(), 1);
}

TEST_F(CommandTest, OverPlaysTheInstructionsAndOutRewindsThem) {
    const char* tutorial = "AppRoot/menustart/totorial";
    // Frame and playing state are both checked, before and after, so a clip that rewinds but goes
    // on running fails the test.
    ok("over AppRoot/menustart/instruction\ntick 3");
    EXPECT_EQ(at(tutorial).currentFrame(), 5);
    EXPECT_TRUE(at(tutorial).playing());
    ok("out AppRoot/menustart/instruction");
    EXPECT_EQ(at(tutorial).currentFrame(), 1);
    EXPECT_FALSE(at(tutorial).playing());
}

// tap finds its target by position, as a finger would.
TEST_F(CommandTest, TapClicksTheTopMostListeningClipUnderThePoint) {
    struct Case {
        const char* target;
        const char* line;
    } cases[] = {{"AppRoot/menustart/go", "trace: \"Mouse clicked\""}, {"ijunkt", "volume: 0"}};
    for (const Case& c : cases) {
        // A tap on go starts a game, so the next case gets a fresh session with the menu still in
        // place.
        session = newSession();
        ok("tick");  // the sound button goes to the top of the display
        // The box is read from the live display and the tap goes to its middle: edges at 10 and 30
        // would give 20. A clip without bounds stops the test here, before the box is used.
        auto box = at(c.target).bounds();
        ASSERT_TRUE(box) << c.target;
        std::string tap = "tap " + std::to_string((box->x0 + box->x1) / 2) + " " +
                          std::to_string((box->y0 + box->y1) / 2);
        EXPECT_THAT(ok(tap).output, Contains(c.line)) << c.target;
    }
}

TEST_F(CommandTest, TapElsewhereSendsPointerOutToTheClipLeft) {
    // The lambda returns a string, so it cannot use ASSERT_TRUE, which returns nothing.
    // EXPECT_TRUE records the failure and "0 0" lets the test run on.
    auto centre = [&](const char* path) {
        auto b = at(path).bounds();
        EXPECT_TRUE(b) << path;
        return b ? std::to_string((b->x0 + b->x1) / 2) + " " + std::to_string((b->y0 + b->y1) / 2)
                 : std::string("0 0");
    };
    // The tap leaves the pointer over the clip, which is why the tutorial has moved on two ticks
    // later. The second tap then has something to leave.
    ok("tap " + centre("AppRoot/menustart/instruction") + "\ntick 2");
    EXPECT_GT(at("AppRoot/menustart/totorial").currentFrame(), 1);
    ok("tap -50 -50");  // off the stage: nothing under the finger
    EXPECT_EQ(at("AppRoot/menustart/totorial").currentFrame(), 1);
    // The tap off the stage must cause the out event and nothing more: the root has not moved.
    EXPECT_EQ(at("AppRoot").currentFrame(), 1);
}

// press, release, move and leave are the window's mouse: a press and a release on the same
// clip click it, a pointer that moves onto a clip is over it, one that leaves is out.
TEST_F(CommandTest, PointerCommandsActAsTheMouseDoes) {
    auto centre = [&](const char* path) {
        auto b = at(path).bounds();
        EXPECT_TRUE(b) << path;
        return b ? std::to_string((b->x0 + b->x1) / 2) + " " + std::to_string((b->y0 + b->y1) / 2)
                 : std::string("0 0");
    };
    // Both centres are worked out before any pointer command, while the menu is as it started. The
    // strings are then reused for the later presses and moves.
    const std::string go = centre("AppRoot/menustart/go");
    const std::string instruction = centre("AppRoot/menustart/instruction");
    const char* tutorial = "AppRoot/menustart/totorial";

    // Pressed on Go, released off it: no click.
    CommandResult r = ok("press " + go + "\nrelease 5 5");
    EXPECT_THAT(r.output, ::testing::Not(Contains("trace: \"Mouse clicked\"")));
    EXPECT_EQ(at("AppRoot").currentFrame(), 1);

    ok("move " + instruction + "\ntick 2");
    EXPECT_GT(at(tutorial).currentFrame(), 1) << "moved onto the instructions: over";
    ok("leave");
    EXPECT_EQ(at(tutorial).currentFrame(), 1) << "the pointer left: out";

    // Three ticks pass while the button is down, so a click must survive being held and not depend
    // on press and release falling in the same tick.
    r = ok("press " + go + "\ntick 3\nrelease " + go);
    EXPECT_THAT(r.output, Contains("trace: \"Mouse clicked\""));
    EXPECT_EQ(at("AppRoot").currentFrame(), 5);
}

TEST_F(CommandTest, AdReceivedRunsTheSubscribedHandlersAsOneEvent) {
    int calls = 0;
    // The handler holds references to locals of this test, so no ad event may be sent to this
    // session once they are gone.
    session->services().services().ads.subscribeReceived("test", [&] {
        ++calls;
        session->services().services().trace.line("got it");
    });
    CommandResult r = ok("ad-received\nad-received");
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(r.output, ElementsAre("trace: \"got it\"", "trace: \"got it\""));
}

TEST_F(CommandTest, RandomForcesTheNextDrawsThenTheSeededOnesFollow) {
    // A second session with the same seed supplies the expected fourth draw. It equals the
    // session's own first seeded draw, which shows that forced values use up none of the seeded
    // ones.
    auto plain = newSession();
    double first = plain->services().random().next();
    // The second command adds to the queue instead of replacing it: the draws come out as 0.5,
    // 0.25, 0.
    ok("random 0.5 0.25\nrandom 0");
    RandomSource& random = session->services().services().random;
    EXPECT_DOUBLE_EQ(random.next(), 0.5);
    EXPECT_DOUBLE_EQ(random.next(), 0.25);
    EXPECT_DOUBLE_EQ(random.next(), 0.0);
    EXPECT_DOUBLE_EQ(random.next(), first);
}

TEST_F(CommandTest, TheSeedDecidesTheDraws) {
    HeadlessOptions other;
    other.seed = 8;
    HeadlessSession eight(other);
    auto seven = newSession();
    auto sevenAgain = newSession();
    // First draws are compared with first draws. The seeds are fixed, so the inequality below
    // gives the same answer on every run.
    double a = seven->services().random().next();
    EXPECT_DOUBLE_EQ(sevenAgain->services().random().next(), a);
    EXPECT_NE(eight.services().random().next(), a);
}

TEST_F(CommandTest, BackEndsTheAppOnArmOnlyAndNothingRunsAfterIt) {
    CommandResult r = ok("key Back");
    EXPECT_THAT(r.output, IsEmpty());
    EXPECT_FALSE(session->exited());

    session = newSession("ARM");
    // Leaving is a status of its own, neither Ok nor Error, though its exit code is 0. The tick 10
    // that follows reports Exited again and the tick count stays at 0.
    r = session->run("key Back");
    EXPECT_EQ(r.status, CommandStatus::Exited);
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_THAT(r.output, ElementsAre("exit"));
    r = session->run("tick 10");
    EXPECT_EQ(r.status, CommandStatus::Exited);
    EXPECT_EQ(session->stage().tickCount(), 0u);
}

TEST_F(CommandTest, DumpPrintsOneLineOfJson) {
    for (const char* line : {"dump", "dump /", "dump AppRoot", "dump AppRoot/menustart/go"}) {
        CommandResult r = ok(line);
        ASSERT_EQ(r.output.size(), 1u) << line;
        // With exceptions off, bad JSON gives a discarded value and a failed check that names the
        // command. The newline has to be tested separately, since the parser accepts line breaks
        // between tokens.
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(r.output[0], nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << line;
        EXPECT_EQ(r.output[0].find('\n'), std::string::npos);
    }
}

TEST_F(CommandTest, ShotNeedsAHookAndReportsItsFailure) {
    CommandResult r = session->run("shot out.png");
    EXPECT_EQ(r.status, CommandStatus::Error);
    EXPECT_THAT(r.message, ::testing::HasSubstr("line 1"));

    std::string written;
    bool succeed = true;
    // The hook reads succeed and writes the file name through references, so changing the local
    // below changes the next result. Both locals must outlive the last shot.
    session->setShotHook([&](const Stage& stage, const std::string& file) {
        EXPECT_EQ(&stage, &session->stage());
        written = file;
        return succeed;
    });
    // The name has a space in it: everything after the command word is one file name.
    EXPECT_EQ(session->run("shot shots/menu one.png").status, CommandStatus::Ok);
    EXPECT_EQ(written, "shots/menu one.png");
    succeed = false;
    EXPECT_EQ(session->run("shot again.png").status, CommandStatus::Error);
}

TEST_F(CommandTest, ThePrinterSeesEveryLineAsItHappens) {
    std::vector<std::string> printed;
    HeadlessOptions options;
    // Lines are printed during construction already, which is what startOutput is compared with.
    // They are cleared so that the next comparison holds the script's lines alone.
    HeadlessSession printing(options, [&](const std::string& line) { printed.push_back(line); });
    EXPECT_EQ(printed, printing.startOutput());
    printed.clear();
    CommandResult r = printing.runScript("click AppRoot/menustart/go\ndump AppRoot/Zaidimas");
    EXPECT_EQ(printed, r.output);
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(printed.front(), "trace: \"Mouse clicked\"");
    EXPECT_EQ(printed.back().rfind("{\"name\":\"Zaidimas\"", 0), 0u);
}

// A session that prints keeps no line once printed, so a long one does not grow.
TEST(PrintingSession, KeepsNoLinesOncePrinted) {
    HeadlessOptions options;
    options.seed = 7;
    std::size_t printed = 0;
    HeadlessSession session(options, [&](const std::string&) { ++printed; });
    session.keepOutput(false);
    for (int game = 0; game < 3; ++game) {
        CommandResult r = session.runScript(
            "click AppRoot/menustart/go\ntick 1500\n"
            "click AppRoot/Zaidimas/Levelis1/Lentele/asd/Again\ntick\ndump AppRoot\n");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_THAT(r.output, IsEmpty());
    }
    // The count starts at construction, so start lines are in it too. Nine stands for three lines
    // in each of the three rounds, and proves that lines were printed though none was kept.
    EXPECT_GE(printed, 9u);
    EXPECT_THAT(session.services().log(), IsEmpty());
}

// The help texts live apart from the commands: each command's line in --help still says
// what it does (on its own line, past a long usage).
TEST(CommandHelp, EveryCommandIsListedWithWhatItDoes) {
    std::istringstream in(script::commandHelp());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t listed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // A command's line is indented by exactly two spaces; deeper lines carry on a description,
        // and others are headings or blanks.
        if (l.size() < 3 || l.compare(0, 2, "  ") != 0 || l[2] == ' ') continue;
        ++listed;
        const std::string pad(28, ' ');
        // Descriptions start at column 28. "  tick [N]" fills 10 columns, so 18 blanks follow
        // before its text; a usage too long for that must have its text on the next line, behind
        // 28 blanks.
        const bool beside = l.size() > 28 && l[27] == ' ' && l.find_first_not_of(' ', 28) != l.npos;
        const bool below = l.back() != ' ' && i + 1 < lines.size() && lines[i + 1].size() > 28 &&
                           lines[i + 1].compare(0, 28, pad) == 0;
        EXPECT_TRUE(beside || below) << l;
    }
    // Without this floor the loop would pass on a help text in which it recognised no command.
    EXPECT_GE(listed, 17u);
    for (const char* line : {"run N ticks (default 1; 24 make a second)",
                             "at the head of a script only: the game's options, as on the"})
        EXPECT_NE(script::commandHelp().find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace bc::testing
