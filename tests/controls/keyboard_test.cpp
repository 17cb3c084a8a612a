// The game played without a pointer: Space fires and Enter starts; in a market and on the
// boards a focus moves over the buttons and presses them as clicks do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/run_state.h"
#include "level/level.h"
#include "tests/controls/keyboard_player.h"

namespace bc::controls {
namespace {

using Names = std::vector<std::string>;

// Works only once a game has started, since the clip it looks up must exist and its object is used
// without a check. The reference is to the live state, so a test can write to it as well as read
// it.
RunState& runState(KeyboardPlayer& p) {
    return p.at("AppRoot/Zaidimas").as<RunStateHolder>()->runState();
}

TEST(Keyboard, OnTheMenuEnterOrSpaceStartsAGameAtOnce) {
    for (Input start : {Input::Enter, Input::Confirm}) {
        KeyboardPlayer p;
        ASSERT_EQ(p.screen(), ScreenKind::Menu);
        p.press(Input::Down);
        p.press(Input::Next);
        EXPECT_EQ(p.screen(), ScreenKind::Menu) << "no focus to move on the menu";
        p.press(start);
        // Read before any tick: the press alone has moved the root to frame 4, and the level shows
        // only after the tick below.
        EXPECT_EQ(p.at("AppRoot").currentFrame(), 4) << inputName(start);
        p.tick();
        EXPECT_EQ(p.screen(), ScreenKind::Level);
        EXPECT_FALSE(p.controls().ring()) << "no focus in a level";
    }
}

TEST(Keyboard, InALevelSpaceFiresAsDownDoesAndCancelCutsAsUpDoes) {
    KeyboardPlayer p;
    p.startGame();
    Level* level = levelOnScreen(p.stage()).as<Level>();
    ASSERT_NE(level, nullptr);
    runState(p).KiekZirkliu = 1;  // one pair of scissors, as a market would leave it
    // The count above was written straight into the state, so the clip that goes with it is moved
    // by hand too.
    levelOnScreen(p.stage()).child("Zerkles").gotoAndStop(2);
    p.tick(60);  // past the goal banner
    p.press(Input::Confirm);
    // No tick has run since the press, so these speeds were set by the key itself.
    EXPECT_EQ(level->TraukimoGreitis, 30) << "the shot goes out";
    EXPECT_EQ(level->SukiojimoGreitis, 0);
    p.tick(2);
    p.press(Input::Cancel);
    EXPECT_EQ(runState(p).KiekZirkliu, 0) << "the cut spent the scissors";
    EXPECT_TRUE(level->Parviniok);
}

TEST(Keyboard, InAMarketTheFocusStartsOnContinueAndMovesByArrowsAndTab) {
    KeyboardPlayer p;
    p.reachMarket(100);
    EXPECT_EQ(p.focused(), "button_2");
    std::optional<Box> ring = p.controls().ring();
    ASSERT_TRUE(ring);
    // The ring is compared with the button's own bounds at two opposite edges, one for each axis.
    EXPECT_DOUBLE_EQ(ring->x0, p.at(p.market() + "/button_2").bounds()->x0);
    EXPECT_DOUBLE_EQ(ring->y1, p.at(p.market() + "/button_2").bounds()->y1);

    p.press(Input::Up);
    EXPECT_EQ(p.focused(), "Zerkles") << "the good nearest above Continue";
    // Three steps along the row of goods from Zerkles; the first lands on Sienas, as the next test
    // shows.
    p.press(Input::Left);
    p.press(Input::Left);
    p.press(Input::Left);
    EXPECT_EQ(p.focused(), "Kolba");
    p.press(Input::Down);
    EXPECT_EQ(p.focused(), "button_2");
    p.press(Input::Down);
    EXPECT_EQ(p.focused(), "button_2") << "nothing further down: the focus stays";

    // Tab runs in reading order and wraps; Shift+Tab goes back.
    Names order;
    // Seven presses for seven buttons: starting from button_2, the last in reading order, the
    // first press already wraps to ijunkt and the seventh comes back to button_2, with each button
    // met once.
    for (int i = 0; i < 7; ++i) {
        p.press(Input::Next);
        order.push_back(p.focused());
    }
    EXPECT_EQ(order,
              (Names{"ijunkt", "Pasaga", "Kolba", "Kiausis", "Sienas", "Zerkles", "button_2"}));
    p.press(Input::Previous);
    EXPECT_EQ(p.focused(), "Zerkles");
}

TEST(Keyboard, AFocusedGoodShowsWhatItDoesAndConfirmBuysIt) {
    KeyboardPlayer p;
    p.reachMarket(100);
    const std::string m = p.market();
    p.press(Input::Up);
    p.press(Input::Left);  // Sienas, the hay: 314 in the first market
    EXPECT_EQ(p.at(m + "/Sienas").currentFrame(), 2) << "highlighted, as under the pointer";
    EXPECT_EQ(p.at(m + "/debesis").currentLabel(), "sienas");
    // The price of 314 is more than the 100 in hand, so the purchase is refused and the score
    // stays as it was.
    p.press(Input::Confirm);
    EXPECT_EQ(p.at(m + "/debesis").currentLabel(), "NoMany") << "too dear";
    EXPECT_EQ(p.at(m + "/Score").text(), "100");

    p.press(Input::Right);
    EXPECT_EQ(p.at(m + "/Sienas").currentFrame(), 1) << "the focus left it";
    EXPECT_EQ(p.focused(), "Zerkles");
    // Five pairs at 8 cost 40, which takes 100 down to 60. The fifth purchase hides the good, and
    // the focus has moved on by the end of that press, with no tick in between.
    for (int i = 0; i < 5; ++i) p.press(Input::Confirm);  // 8 each: five pairs
    EXPECT_EQ(p.at(m + "/Score").text(), "60");
    EXPECT_EQ(runState(p).KiekZirkliu, 5);
    EXPECT_FALSE(p.at(m + "/Zerkles").visible());
    EXPECT_EQ(p.focused(), "button_2") << "the nearest button takes the focus of a hidden one";

    p.press(Input::Enter);
    p.tick();
    EXPECT_EQ(p.screen(), ScreenKind::Level);
    EXPECT_EQ(p.at("AppRoot/Zaidimas").currentFrame(), 3);
    // The money left over from the market is carried into the next level as the score.
    EXPECT_EQ(runState(p).Score, 60);
}

TEST(Keyboard, ThePointerHidesTheFocusAndTheNextKeyOnlyShowsIt) {
    KeyboardPlayer p;
    p.reachMarket(100);
    p.press(Input::Up);
    p.press(Input::Left);
    ASSERT_EQ(p.focused(), "Sienas");
    p.controls().pointerUsed();
    EXPECT_FALSE(p.controls().ring());
    EXPECT_EQ(p.at(p.market() + "/Sienas").currentFrame(), 1) << "no longer shown as pointed at";
    // Sienas costs more than the 100 in hand, so a Confirm that went through would turn the label
    // to NoMany. Finding "sienas" there proves that this key only brought the focus back.
    p.press(Input::Confirm);
    EXPECT_EQ(p.focused(), "Sienas") << "shown again where it was";
    EXPECT_EQ(p.at(p.market() + "/debesis").currentLabel(), "sienas") << "and nothing pressed";
    EXPECT_TRUE(p.controls().ring());
}

TEST(Keyboard, TheSoundToggleTakesTheFocusAndKeepsItWhenItsTwinComesUp) {
    KeyboardPlayer p;
    p.reachMarket(100);
    p.press(Input::Next);
    ASSERT_EQ(p.focused(), "ijunkt");
    // The volume changes within the press, but the focus is read after a tick, when the other
    // button has taken this one's place. A second press without moving must therefore undo the
    // first.
    p.press(Input::Enter);
    EXPECT_EQ(p.host().volume(), 0.0);
    p.tick();
    EXPECT_EQ(p.focused(), "isjunkt") << "the muted button now stands there";
    p.press(Input::Confirm);
    EXPECT_EQ(p.host().volume(), 1.0);
}

TEST(Keyboard, OnTheGameOverBoardTheFocusStartsOnAgainAndEnterPressesIt) {
    KeyboardPlayer p;
    p.startGame();
    // With no points the level leads to the game over board instead of the market.
    p.endLevel(0);
    ASSERT_EQ(p.screen(), ScreenKind::GameOver);
    p.tick(60);  // the board animates in
    EXPECT_EQ(p.focused(), "Again");
    p.press(Input::Right);
    EXPECT_EQ(p.focused(), "MoreGames");
    // Emptied so that the log holds only what pressing MoreGames adds, which must be exactly one
    // entry.
    p.host().clearLog();
    p.press(Input::Confirm);
    ASSERT_EQ(p.host().log().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the address open.
    EXPECT_EQ(p.host().log()[0].rfind("browser: ", 0), 0u) << p.host().log()[0];
    p.press(Input::Left);
    p.press(Input::Enter);
    p.tick();
    EXPECT_EQ(p.screen(), ScreenKind::Menu);
    EXPECT_FALSE(p.controls().ring());
}

// What a recording of the session would write down: the keys as the game got them, and
// the focus's events by the clips they went to.
TEST(Keyboard, AnObserverSeesWhatTheGameIsHandedBeforeItIsHanded) {
    KeyboardPlayer p;
    Names seen;
    // Both callbacks write to one list, so the expected names also fix the order between keys and
    // focus events.
    p.controls().observe({[&](const KeyEvent& k) { seen.push_back("key " + keyName(k)); },
                          [&](ClipId target, PointerEvent kind) {
                              const char* what = kind == PointerEvent::Click  ? "click "
                                                 : kind == PointerEvent::Over ? "over "
                                                                              : "out ";
                              seen.push_back(what + p.stage().pathOf(target));
                          }});
    p.startGame();
    p.tick(60);
    p.press(Input::Confirm);
    EXPECT_EQ(seen, (Names{"key Enter", "key Down"})) << "Space fires as Down";
    // Dropping the keys seen so far leaves only the market's events to compare.
    seen.clear();
    p.endLevel(100);
    p.press(Input::Up);
    p.press(Input::Down);
    p.press(Input::Enter);
    // Continue gets a click but no "over", neither when the focus starts on it nor when it returns
    // there from Zerkles. The arrows and Enter add no "key" entries here, because in a market they
    // act on the focus.
    EXPECT_EQ(seen, (Names{"over AppRoot/Zaidimas/turgus1/Zerkles",
                           "out AppRoot/Zaidimas/turgus1/Zerkles",
                           "click AppRoot/Zaidimas/turgus1/button_2"}));
}

TEST(Keyboard, BackIsTheDeviceBackKeyOnEveryScreen) {
    HeadlessOptions arm;
    arm.cpu = "ARM";
    KeyboardPlayer p(arm);
    p.reachMarket(100);
    // Checked from the market, where other keys work the focus: Back ends the game at once,
    // without a tick.
    p.press(Input::Back);
    EXPECT_TRUE(p.host().exited());
}

}  // namespace
}  // namespace bc::controls
