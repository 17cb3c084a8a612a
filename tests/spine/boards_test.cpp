// The result boards: game over, Again and More games, the level-complete clip, victory.
#include <gtest/gtest.h>

#include "platform/stage.h"
#include "tests/spine/play.h"

namespace spine {
namespace {

// Clips are found by their names from the root down; the tests add a child's path to this one,
// such as "/Lentele/asd/Again".
const std::string kLevel1 = "AppRoot/Zaidimas/Levelis1";

// The prompt is counted when the level ends and again long after the board has stopped, so an
// animation that asks once more on a later frame would be caught.
TEST(GameOver, PromptsOnceAndShowsTheLevelsPointsText) {
    Play p;
    p.go();
    p.endLevel(42);  // the points text the timer runs out on
    EXPECT_EQ(p.count(kPrompt), 1);
    EXPECT_EQ(p.at(kLevel1 + "/Lentele/asd/taska").text(), "42");
    // Twice the board's length, to show that it holds its last frame, 52, and does not start over.
    p.tick(kBoardTicks * 2);
    EXPECT_EQ(p.at(kLevel1 + "/Lentele").currentFrame(), 52);
    EXPECT_FALSE(p.at(kLevel1 + "/Lentele").playing());
    EXPECT_EQ(p.count(kPrompt), 1);
    // The clip for a won level has not moved from its first frame.
    EXPECT_EQ(p.at(kLevel1 + "/MadeIt").currentFrame(), 1);
}

// Again works from the first frame of the board, and the next game starts afresh even
// when the lost one had scissors.
TEST(GameOver, AgainWhileAnimatingEndsTheGameAtOnce) {
    Play p;
    p.reachMarket(1, 65);
    // Buys the good that raises KiekZirkliu to 1, so that the 0 found in the next game proves a
    // reset and not a value that never changed.
    p.click("AppRoot/Zaidimas/turgus1/Zerkles");
    p.continueMarket();
    ASSERT_EQ(p.run().KiekZirkliu, 1);
    p.loseLevel();
    // Three ticks into the animation: the board must take the press before it reaches its last
    // frame.
    p.tick(3);
    const std::string board = "AppRoot/Zaidimas/Levelis2/Lentele";
    ASSERT_LT(p.at(board).currentFrame(), 52);
    EXPECT_EQ(p.at(board + "/asd/taska").text(), "0");  // nothing caught
    p.click(board + "/asd/Again");
    // Going home means the root back on frame 1 and stopped, the menu there and the campaign gone;
    // at() gives a clip that tests false when nothing has that path.
    EXPECT_EQ(p.rootFrame(), 1);
    EXPECT_FALSE(p.at("AppRoot").playing());
    EXPECT_TRUE(p.at("AppRoot/menustart"));
    EXPECT_FALSE(p.at("AppRoot/Zaidimas"));

    p.go();
    EXPECT_EQ(p.run().Score, 0);
    EXPECT_EQ(p.run().KiekZirkliu, 0);
    EXPECT_EQ(p.at(kLevel1 + "/Score").text(), "0");
    EXPECT_EQ(p.at(kLevel1 + "/Zerkles").currentFrame(), 1);
}

// A button can exist only after some play, so each case carries the steps that lead to it as well
// as its name.
struct MoreGamesButton {
    const char* where;
    std::function<std::string(Play&)> reach;  // returns the button's path
};

// GoogleTest finds this through the type's namespace and prints the name in a failure; otherwise
// it would show the raw bytes of the struct.
void PrintTo(const MoreGamesButton& b, std::ostream* os) { *os << b.where; }

class MoreGames : public ::testing::TestWithParam<MoreGamesButton> {};

TEST_P(MoreGames, EachPressOpensOneWindowAndChangesNothing) {
    Play p;
    const std::string button = GetParam().reach(p);
    // With the log emptied after the way to the button, its full length can be checked: two
    // presses leave two lines and nothing else, not even another prompt.
    p.host().clearLog();
    const int root = p.rootFrame();
    p.click(button);
    p.click(button);
    EXPECT_EQ(p.lines("browser:"), (std::vector<std::string>{kMoreGames, kMoreGames}));
    EXPECT_EQ(p.host().log().size(), 2u);
    EXPECT_EQ(p.rootFrame(), root);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MoreGames,
    ::testing::Values(MoreGamesButton{"menu",
                                      [](Play&) {
                                          return std::string("AppRoot/menustart/Symbol7/button_3");
                                      }},
                      MoreGamesButton{"gameOver",
                                      [](Play& p) {
                                          p.go();
                                          p.loseLevel();
                                          return kLevel1 + "/Lentele/asd/MoreGames";
                                      }}),
    [](const auto& info) { return std::string(info.param.where); });

// The instantiated cases above run under "Buttons/MoreGames", so this plain test can use the bare
// name.
TEST(MoreGames, HostComesFromTheSettings) {
    // Only the host is changed from the defaults; it must appear in the address with the query
    // left as it is.
    bc::HeadlessOptions o;
    o.settings.moreGamesHost = "games.example.org";
    Play p(o);
    p.click("AppRoot/menustart/Symbol7/button_3");
    EXPECT_EQ(p.lines("browser:"),
              std::vector<std::string>{"browser: https://games.example.org/?utm_source=app"
                                       "&utm_medium=moregames&utm_campaign=Telvori"});
}

TEST(FinalBoard, MissInLevelTwelveShowsItsPointsAndLeadsHome) {
    Play p;
    p.reachLevel(12);
    // One point short of the 1920 that wins the last level.
    p.endLevel(1919);
    const std::string level = "AppRoot/Zaidimas/Levelis12";
    EXPECT_EQ(p.count(kPrompt), 1);
    EXPECT_EQ(p.at(level + "/finalas/taska").text(), "1919");
    EXPECT_EQ(p.at(level + "/finalas/asd/taska").text(), "1919");
    // Level 12 shows its loss on a board of its own, finalas, so the common one must stay on its
    // first frame.
    EXPECT_EQ(p.at(level + "/Lentele").currentFrame(), 1);
    p.tick(kBoardTicks);
    EXPECT_EQ(p.at(level + "/finalas").currentFrame(), 52);
    EXPECT_EQ(p.count(kPrompt), 1);
    // This press leaves the board in place, so Again can still be pressed after it.
    p.click(level + "/finalas/asd/MoreGames");
    EXPECT_EQ(p.count(kMoreGames), 1);
    p.click(level + "/finalas/asd/Again");
    EXPECT_EQ(p.rootFrame(), 1);
    EXPECT_TRUE(p.at("AppRoot/menustart"));
}

}  // namespace
}  // namespace spine
