// The application root and the main menu: starting a game, the sound toggle, Back.
#include <gtest/gtest.h>

#include "platform/stage.h"
#include "tests/spine/play.h"

namespace spine {
namespace {

using bc::Key;

// The go button and the Enter key start the same campaign from different root frames, 5 and 4, and
// the trace line belongs to the button alone.
TEST(Menu, GoTracesAndShowsTheCampaignOnFrameFive) {
    Play p;
    p.go();
    EXPECT_EQ(p.lines("trace:"), std::vector<std::string>{"trace: \"Mouse clicked\""});
    EXPECT_EQ(p.rootFrame(), 5);
    EXPECT_FALSE(p.at("AppRoot").playing());
    EXPECT_FALSE(p.at("AppRoot/menustart"));
    EXPECT_TRUE(p.at("AppRoot/Zaidimas/Levelis1"));
}

TEST(Menu, EnterShowsTheCampaignOnFrameFourWithoutTrace) {
    Play p;
    p.press(Key::Enter);
    EXPECT_TRUE(p.lines("trace:").empty());
    EXPECT_EQ(p.rootFrame(), 4);
    EXPECT_TRUE(p.at("AppRoot/Zaidimas/Levelis1"));
}

// The id is compared as well as the frame, since a campaign replaced by a fresh one would also
// stand on frame 1.
TEST(Menu, EnterIsDeadOnceGoStartedTheGame) {
    Play p;
    p.go();
    const bc::ClipId campaign = p.at("AppRoot/Zaidimas").id();
    p.tick(60);  // well into level 1
    p.press(Key::Enter);
    p.tick();
    EXPECT_EQ(p.rootFrame(), 5);
    EXPECT_EQ(p.at("AppRoot/Zaidimas").id(), campaign);
    EXPECT_EQ(p.campaignFrame(), 1);
}

// Back is in the list because the app runs on default options here; BackKey below covers the ARM
// case, where it ends the app.
TEST(Menu, OtherKeysDoNothing) {
    Play p;
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::Escape, Key::Back}) {
        p.press(k);
        p.tick();
    }
    EXPECT_EQ(p.rootFrame(), 1);
    EXPECT_TRUE(p.at("AppRoot/menustart"));
    EXPECT_FALSE(p.host().exited());
}

// Pointing moves the clip to frame 2 at once, so five ticks later it is on 7. The second round
// shows that it starts over after the rewind, not from where it stopped.
TEST(Menu, InstructionsPlayWhilePointedAtAndRewindOnOut) {
    Play p;
    const std::string tutorial = "AppRoot/menustart/totorial";
    for (int round = 0; round < 2; ++round) {
        p.over("AppRoot/menustart/instruction");
        EXPECT_EQ(p.at(tutorial).currentFrame(), 2) << "round " << round;
        EXPECT_TRUE(p.at(tutorial).playing());
        p.tick(5);
        EXPECT_EQ(p.at(tutorial).currentFrame(), 7);
        p.out("AppRoot/menustart/instruction");
        EXPECT_EQ(p.at(tutorial).currentFrame(), 1);
        EXPECT_FALSE(p.at(tutorial).playing());
    }
}

TEST(Sound, ToggleMutesRestoresAndLiftsTheButtonOfTheState) {
    Play p;
    p.tick();
    EXPECT_EQ(p.topOfDisplay(), "ijunkt");

    p.click("ijunkt");
    EXPECT_EQ(p.host().volume(), 0.0);
    EXPECT_EQ(p.lines("volume:").size(), 1u);
    // The click changes the volume at once but not the display order: the other button is still a
    // child of AppRoot until the next tick lifts it to the top. That is why a tick comes before
    // each topOfDisplay check.
    EXPECT_EQ(p.at("AppRoot/isjunkt").parent().name(), "AppRoot");
    p.tick();
    EXPECT_EQ(p.topOfDisplay(), "isjunkt");

    p.click("isjunkt");
    EXPECT_EQ(p.host().volume(), 1.0);
    p.tick();
    EXPECT_EQ(p.topOfDisplay(), "ijunkt");
    EXPECT_EQ(p.lines("volume:").size(), 2u);
}

// Each change of screen is followed by at least one tick, which gives the button its chance to be
// lifted over the new clips.
TEST(Sound, ButtonStaysAboveEveryScreen) {
    Play p;
    p.go();
    p.tick();
    EXPECT_EQ(p.topOfDisplay(), "ijunkt");  // over the level and its banner
    p.winLevel();
    p.tick();
    EXPECT_EQ(p.topOfDisplay(), "ijunkt");  // over the market
    p.continueMarket();
    p.loseLevel();
    p.tick(10);
    EXPECT_EQ(p.topOfDisplay(), "ijunkt");  // over the game-over board
}

// Again brings the root back to frame 1, and its set-up must neither reset the volume nor write it
// again: the single volume line is the one from the first click.
TEST(Sound, MutedStaysMutedThroughAgainAndANewGame) {
    Play p;
    p.tick();
    p.click("ijunkt");
    p.go();
    p.loseLevel();
    p.click("AppRoot/Zaidimas/Levelis1/Lentele/asd/Again");
    ASSERT_EQ(p.rootFrame(), 1);
    p.go();
    p.tick(3);
    EXPECT_EQ(p.host().volume(), 0.0);
    EXPECT_EQ(p.topOfDisplay(), "isjunkt");
    EXPECT_EQ(p.lines("volume:").size(), 1u);
}

// Where the Back key is tried: reached by play from a new app.
struct Screen {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void(Play&)> reach;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen; it makes failures show the name instead of raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class BackKey : public ::testing::TestWithParam<Screen> {};

TEST_P(BackKey, EndsTheAppOnArm) {
    Play p(Play::arm());
    GetParam().reach(p);
    p.press(Key::Back);
    EXPECT_TRUE(p.host().exited());
    // Counts whole log lines, so one key press must leave exactly one exit.
    EXPECT_EQ(p.count("exit"), 1);
}

TEST_P(BackKey, DoesNothingElsewhere) {
    bc::HeadlessOptions o;
    o.cpu = "x86_64";
    Play p(o);
    GetParam().reach(p);
    p.press(Key::Back);
    EXPECT_FALSE(p.host().exited());
    // Stronger than the check above: no key handler was registered at all, not merely one that
    // ignores Back.
    EXPECT_EQ(p.stage().appKeyHandlerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKey,
                         ::testing::Values(Screen{"menu", [](Play&) {}},
                                           Screen{"level",
                                                  [](Play& p) {
                                                      p.go();
                                                      // Past the 44 ticks of the banner, so Back is tried
                                                      // with the level running.
                                                      p.tick(100);
                                                  }},
                                           Screen{"market",
                                                  [](Play& p) {
                                                      p.go();
                                                      p.winLevel();
                                                  }},
                                           Screen{"board",
                                                  [](Play& p) {
                                                      p.go();
                                                      // Returns as soon as the board leaves frame 1, so
                                                      // Back arrives while the board is still near its
                                                      // start.
                                                      p.loseLevel();
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every Again runs the root's set-up again; none of it may pile up.
TEST(Root, SeveralGamesAddNoSecondHandler) {
    // ARM is needed for the key handler count below to be 1; on other processors no such handler
    // exists.
    Play p(Play::arm());
    p.tick();
    // Taken one tick into the menu, the same point at which the loop leaves each later game, so
    // the two counts can be compared.
    const std::size_t ticksAtMenu = p.stage().tickHandlerCount();
    for (int game = 0; game < 2; ++game) {
        p.go();
        p.loseLevel();
        p.click("AppRoot/Zaidimas/Levelis1/Lentele/asd/Again");
        ASSERT_EQ(p.rootFrame(), 1) << "game " << game;
        p.tick();
    }
    EXPECT_EQ(p.stage().tickHandlerCount(), ticksAtMenu);
    EXPECT_EQ(p.stage().appKeyHandlerCount(), 1u);
    int on = 0, off = 0;  // the sound buttons are never placed a second time
    // Walks from the top of the stage and not from AppRoot, because the lifted sound button hangs
    // outside AppRoot. It is a std::function so that the lambda can call itself.
    std::function<void(bc::ClipId)> walk = [&](bc::ClipId id) {
        const bc::Clip* c = p.stage().get(id);
        on += c->name == "ijunkt";
        off += c->name == "isjunkt";
        for (bc::ClipId child : c->children) walk(child);
    };
    walk(p.stage().top());
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);

    // Clearing the log makes the counts below cover just the inputs that follow; a handler
    // attached twice would show up as a second volume or exit line.
    p.host().clearLog();
    p.click("ijunkt");
    EXPECT_EQ(p.lines("volume:").size(), 1u);

    // One Enter starts exactly one game from the new menu.
    p.press(Key::Enter);
    EXPECT_EQ(p.rootFrame(), 4);
    EXPECT_EQ(p.campaignFrame(), 1);

    p.press(Key::Back);
    EXPECT_EQ(p.count("exit"), 1);
}

}  // namespace
}  // namespace spine
