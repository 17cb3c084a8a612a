// A level from its set-up through the goal banner and the timer to Stop, and the
// clean-up the Again panel asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_control.h"
#include "tests/level/rig.h"

namespace level_test {
namespace {

using bc::Key;

struct Row {
    int level;
    int goal;
    int slots;
};

class SetUp : public ::testing::TestWithParam<Row> {};

// The score is set to 37 before the level appears, to show that set-up displays the campaign's
// points and does not start from 0.
TEST_P(SetUp, FieldsTextsAndHandlers) {
    const Row& r = GetParam();
    Layout layout;
    layout.level = r.level;
    Rig rig(layout);
    rig.run().Score = 37;
    rig.enter();
    Fields f = rig.fields();
    std::vector<std::string> slots;
    for (int s = 1; s <= r.slots; ++s) slots.push_back("P" + std::to_string(s));
    EXPECT_EQ(std::get<std::vector<std::string>>(f["Priesai"]), slots);
    // Counts the slots of the level, so it equals the length of the Priesai list.
    EXPECT_EQ(std::get<int>(f["KiekVistu"]), r.slots);
    EXPECT_EQ(std::get<int>(f["SukiojimoGreitis"]), 3);
    EXPECT_EQ(std::get<int>(f["TraukimoGreitis"]), 0);
    EXPECT_FALSE(std::get<bool>(f["Traukia"]));
    EXPECT_FALSE(std::get<bool>(f["Parviniok"]));
    EXPECT_EQ(std::get<int>(f["MedzioLaikas"]), 120);
    EXPECT_EQ(std::get<int>(f["Timeris"]), 1440);
    EXPECT_EQ(rig.score(), "37");
    EXPECT_EQ(rig.part("Goal").text(), std::to_string(r.goal));
    EXPECT_EQ(rig.part("Time").text(), "60") << "untouched until the first update";
    EXPECT_EQ(rig.stage().stageKeyHandlerCount(), 1u);
    EXPECT_TRUE(rig.stage().listens(rig.part("sageatajos").id(), bc::PointerEvent::Click));
    EXPECT_TRUE(rig.stage().listens(rig.part("sageatasus").id(), bc::PointerEvent::Click));
    // Keys and buttons are attached at set-up but the update is not, so a shot can be ordered
    // during the banner and moves only once play starts.
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
}

// Slot counts differ from 17 only in levels 2 and 3. Each goal here is the text expected in the
// Goal field.
INSTANTIATE_TEST_SUITE_P(LevelTable, SetUp,
                         ::testing::Values(Row{1, 65, 17}, Row{2, 120, 22}, Row{3, 201, 18},
                                           Row{4, 309, 17}, Row{5, 445, 17}, Row{6, 607, 17},
                                           Row{7, 797, 17}, Row{8, 1013, 17}, Row{9, 1257, 17},
                                           Row{10, 1527, 17}, Row{11, 1720, 17}, Row{12, 1920, 17}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

class ScissorsCounter : public ::testing::TestWithParam<int> {};

TEST_P(ScissorsCounter, ShowsOwnedPlusOne) {
    Rig rig(Layout{});
    rig.run().KiekZirkliu = GetParam();
    rig.enter();
    EXPECT_EQ(rig.part("Zerkles").currentFrame(), GetParam() + 1);
}

// Range leaves out its upper end, so this runs 0 to 5 and expects frames 1 to 6, which are all the
// frames the rig's counter has.
INSTANTIATE_TEST_SUITE_P(NoneToFive, ScissorsCounter, ::testing::Range(0, 6));

// The banner starts on frame 1, so 1 + 41 ticks reach frame 43 with no update attached, and one
// more reaches 44 and starts play. The rig's banner has no stop in its art, so standing still on
// 44 is the behaviour's doing.
TEST(GoalBanner, ShowsTheGoalAndStartsPlay43TicksAfterTheLevelAppears) {
    Layout layout;
    layout.level = 4;
    Rig rig(layout);
    rig.enter();
    rig.tick();
    EXPECT_EQ(rig.part("GoalBe/GoalBe").text(), "309");
    rig.tick(41);
    EXPECT_EQ(rig.part("GoalBe").currentFrame(), 43);
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
    // Focus is placed on a button just before the last banner frame, so that finding it gone
    // afterwards proves the start of play cleared it.
    rig.stage().setFocus(rig.part("sageatajos").id());
    rig.tick();
    EXPECT_EQ(rig.part("GoalBe").currentFrame(), 44);
    EXPECT_FALSE(rig.part("GoalBe").playing());
    EXPECT_EQ(rig.stage().tickHandlerCount(), 1u);
    EXPECT_FALSE(rig.stage().focus().valid());
    EXPECT_EQ(rig.num("Timeris"), 1440) << "the first update runs on the next tick";
    rig.tick();
    EXPECT_EQ(rig.num("Timeris"), 1439);
    EXPECT_EQ(rig.part("Time").text(), "59");
    // A banner that was still playing would have left frame 44 within these ticks.
    rig.tick(100);
    EXPECT_EQ(rig.part("GoalBe").currentFrame(), 44);
}

// The text is the remaining updates divided by 24 in whole numbers. Update 1 leaves 1439 and shows
// 59, update 1416 leaves 24 and shows 1, and from 1417 on fewer than 24 remain, so it shows 0
// while play still runs.
TEST(Timer, CountsDownTheSecondsAndStopsInThe1440thUpdate) {
    Rig rig(Layout{});
    rig.start();
    for (int update = 1; update <= 1440; ++update) {
        rig.tick();
        const std::string time = rig.part("Time").text();
        ASSERT_EQ(time, std::to_string((1440 - update) / 24)) << "update " << update;
        // These branches check fixed texts, so the test does not lean only on the formula above.
        if (update == 1) {
            EXPECT_EQ(time, "59");
        } else if (update == 1416) {
            EXPECT_EQ(time, "1");
        } else if (update > 1416) {
            EXPECT_EQ(time, "0") << "the last 24 updates";
        }
        // The score stays 0, so the miss board is the one to start, and it must do so within the
        // 1440th update and not a tick later.
        ASSERT_EQ(rig.part("Lentele").currentFrame(), update == 1440 ? 2 : 1) << update;
    }
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
    EXPECT_EQ(rig.num("Timeris"), 0);
}

struct Result {
    int level;
    int points;
    const char* board;  // the one started; the others rest on frame 1
};

class GoalTest : public ::testing::TestWithParam<Result> {};

// The score is set before the level begins and nothing is caught, so the points compared with the
// goal at time-out are exactly those in the row.
TEST_P(GoalTest, PointsAtTheGoalWinOneBelowMiss) {
    const Result& r = GetParam();
    Layout layout;
    layout.level = r.level;
    Rig rig(layout);
    rig.run().Score = r.points;
    rig.start();
    rig.tick(1440);
    EXPECT_EQ(rig.run().Score, r.points);
    std::vector<std::string> boards = {"MadeIt", "Lentele"};
    // The rig places this clip in level 12 only, so asking for it in other levels would find
    // nothing.
    if (r.level == 12) boards.push_back("finalas");
    for (const std::string& b : boards) {
        // Frame 2 means a board was started and frame 1 that it still rests, so this also checks
        // that no second board starts.
        EXPECT_EQ(rig.part(b).currentFrame(), b == r.board ? 2 : 1) << b;
    }
    EXPECT_TRUE(rig.part(r.board).playing());
    const bc::Clip* level = rig.stage().get(rig.level().id());
    ASSERT_NE(level, nullptr);
    // The last child is the one drawn in front, so the started board must have been moved to the
    // end of the list.
    EXPECT_EQ(rig.stage().ref(level->children.back()).name(), r.board) << "brought to the front";
}

// Levels 1 and 12 are tried at the goal and one point below it, and level 11 one below. In level
// 12 a miss starts finalas and leaves Lentele at rest.
INSTANTIATE_TEST_SUITE_P(Boards, GoalTest,
                         ::testing::Values(Result{1, 65, "MadeIt"}, Result{1, 64, "Lentele"},
                                           Result{2, 62, "Lentele"}, Result{7, 2000, "MadeIt"},
                                           Result{11, 1719, "Lentele"}, Result{12, 1920, "MadeIt"},
                                           Result{12, 1919, "finalas"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "With" +
                                    std::to_string(info.param.points);
                         });

struct Flags {
    const char* name;
    bool bought;    // all five flags and the hay set before the level
    bool boxFlask;  // a mystery box gives strength during the level
    int points;
};

class LevelEnd : public ::testing::TestWithParam<Flags> {};

// The five flags must go whether they were set before the level or won during it, and whether the
// goal was met or not. The hay and the scissors count are outside that clearing and must come
// through unchanged.
TEST_P(LevelEnd, ClearsTheFiveFlags) {
    const Flags& c = GetParam();
    Rig rig(itemBelow("Diezevesa"));
    bc::RunState& run = rig.run();
    run.Score = c.points;
    run.KiekZirkliu = 3;
    run.Pasaga = run.Kolba = run.Kiausis = run.Karve = run.Zerkles = run.Sienas = c.bought;
    // Fixes the random draw so that the box gives strength each time; the check on Kolba after the
    // catch confirms it.
    rig.host().random().force({0.25});
    rig.start();
    if (c.boxFlask) {
        ASSERT_TRUE(rig.catchItem(1));
        ASSERT_TRUE(run.Kolba);
    }
    // When a box was caught first, part of the timer is already used up. The extra ticks do no
    // harm, because the update is detached once time runs out.
    rig.tick(1440);
    ASSERT_EQ(rig.stage().tickHandlerCount(), 0u);
    EXPECT_FALSE(run.Pasaga);
    EXPECT_FALSE(run.Kolba);
    EXPECT_FALSE(run.Kiausis);
    EXPECT_FALSE(run.Karve);
    EXPECT_FALSE(run.Zerkles);
    EXPECT_EQ(run.Sienas, c.bought) << "the hay stays";
    EXPECT_EQ(run.KiekZirkliu, 3);
}

// In the box rows the flask is false at the start, so those rows cover a flag that was set only
// during play. The box itself pays 0 points, so 70 stays 70.
INSTANTIATE_TEST_SUITE_P(WonOrLost, LevelEnd,
                         ::testing::Values(Flags{"BoughtAndWon", true, false, 65},
                                           Flags{"BoughtAndLost", true, false, 0},
                                           Flags{"FlaskFromABoxWon", false, true, 70},
                                           Flags{"FlaskFromABoxLost", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NuoPradziu, AfterAMissClearsPointsAndFlagsButKeepsTheScissors) {
    Rig rig(Layout{});
    bc::RunState& run = rig.run();
    run.Score = 40;
    run.KiekZirkliu = 4;
    rig.start();
    rig.tick(1440);
    ASSERT_EQ(rig.part("Lentele").currentFrame(), 2);
    // The end of the level has already cleared these flags, so they are set again to make the
    // clearing seen below the work of NuoPradziu itself.
    run.Pasaga = run.Kolba = run.Kiausis = run.Karve = run.Zerkles = true;
    rig.level().as<bc::LevelControl>()->NuoPradziu();
    EXPECT_EQ(run.Score, 0);
    EXPECT_EQ(run.KiekZirkliu, 4);
    EXPECT_FALSE(run.Pasaga || run.Kolba || run.Kiausis || run.Karve || run.Zerkles);
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
    EXPECT_EQ(rig.stage().stageKeyHandlerCount(), 0u);
}

// Called in the middle of play, where the update is still attached; after a time-out it would
// already be gone and the check would prove nothing.
TEST(NuoPradziu, DetachesTheUpdateAndTheKeys) {
    Rig rig(Layout{});
    rig.start();
    ASSERT_EQ(rig.stage().tickHandlerCount(), 1u);
    rig.level().as<bc::LevelControl>()->NuoPradziu();
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
    EXPECT_EQ(rig.stage().stageKeyHandlerCount(), 0u);
    // The level clip is still there to be read, but with its key handler detached Down must not
    // fire a shot.
    rig.key(Key::Down);
    EXPECT_EQ(rig.num("TraukimoGreitis"), 0);
}

}  // namespace
}  // namespace level_test
