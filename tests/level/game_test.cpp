// Level 1 of the real game, reached from the main menu.
#include "tests/level/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {
namespace {

using bc::Key;

// The banner starts on frame 1, so 1 + 42 ticks bring it to frame 44 with the timer still full at
// 1440. The next tick runs the first update, and 1439 / 24 in whole numbers gives the 59 shown.
TEST(RealLevel, SetsUpAndStartsPlay43TicksAfterGo) {
    GameDriver game;
    game.go();
    ASSERT_TRUE(game.level()) << "level 1 on screen";
    Fields f = fieldsOf(game.level());
    std::vector<std::string> slots;
    for (int s = 1; s <= 17; ++s) slots.push_back("P" + std::to_string(s));
    EXPECT_EQ(std::get<std::vector<std::string>>(f["Priesai"]), slots);
    EXPECT_EQ(game.level("Score").text(), "0");
    EXPECT_EQ(game.level("Goal").text(), "65");
    EXPECT_EQ(game.level("Zerkles").currentFrame(), 1);
    game.tick();
    EXPECT_EQ(game.level("GoalBe/GoalBe").text(), "65");
    game.tick(42);
    EXPECT_EQ(game.level("GoalBe").currentFrame(), 44);
    EXPECT_EQ(game.num("Timeris"), 1440);
    game.tick();
    EXPECT_EQ(game.num("Timeris"), 1439);
    EXPECT_EQ(game.level("Time").text(), "59");
}

TEST(RealLevel, AShotComesHomeToRest) {
    GameDriver game;
    game.go();
    game.tick(43);
    game.tap("AppRoot/Zaidimas/Levelis1/sageatajos");
    ASSERT_EQ(game.num("TraukimoGreitis"), 30);
    game.tick();
    // The condition is tested before each tick and once more after the last, so the shot has 300
    // ticks to come home.
    ASSERT_TRUE(game.tickUntil([&] { return game.num("TraukimoGreitis") == 0; }, 300));
    EXPECT_EQ(game.level("Gaudytojas/Sniuras/Znyples").y(), 100);
    EXPECT_EQ(game.level("Gaudytojas").currentFrame(), 1);
    EXPECT_NE(game.num("SukiojimoGreitis"), 0);
}

// 43 ticks of banner and 1439 updates leave one update to go, so the board must still rest on
// frame 1. The single tick after that is the 1440th update.
TEST(RealLevel, StopsInThe1440thUpdateAndTheButtonsGoDead) {
    GameDriver game;
    game.go();
    game.tick(43 + 1439);
    ASSERT_EQ(game.level("Lentele").currentFrame(), 1);
    game.tick();
    EXPECT_EQ(game.level("Lentele").currentFrame(), 2) << "the miss board starts";
    EXPECT_EQ(game.run().Score, 0);
    EXPECT_FALSE(game.stage().listensAny(game.level("sageatajos").id()));
    EXPECT_FALSE(game.stage().listensAny(game.level("sageatasus").id()));
    // tap() needs the button to have a visible box, so this also shows that the button is still
    // drawn and has only lost its listeners.
    game.tap("AppRoot/Zaidimas/Levelis1/sageatajos");
    game.key(Key::Down);
    EXPECT_EQ(game.num("TraukimoGreitis"), 0);
    EXPECT_EQ(game.num("SukiojimoGreitis"), 3);
}

}  // namespace
}  // namespace level_test
