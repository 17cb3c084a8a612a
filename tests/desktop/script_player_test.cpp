// Scripts played in the window: commands act between ticks, `tick N` waits for the
// window's own ticks, and a failing line stops the script with the driver's exit codes.
#include "app/desktop/script_player.h"

#include <gtest/gtest.h>

#include "app/common/game.h"
#include "app/desktop/services/desktop_services.h"

namespace bc::desktop {
namespace {

class Player : public ::testing::Test {
protected:
    // hooks() runs here, while services_ is still being built, and its lambda captures this. It
    // works because traced_ is declared above services_, so it exists first and is destroyed last.
    // game_ comes after services_ for the same reason, as it is built from them.
    Player() : services_(DesktopOptions{}, sound_, hooks()), game_(services_.services()) {}

    DesktopHooks hooks() {
        DesktopHooks h;
        h.seed = 7;
        h.trace = [this](const std::string& l) { traced_.push_back(l); };
        return h;
    }

    ScriptPlayer make(std::string script) {
        return ScriptPlayer(std::move(script),
                            {game_.stage(), services_,
                             [this](const std::string& f) {
                                 // The name is noted before the answer is given, so a refused
                                 // picture is listed in shots_ too. The one refused name lets a
                                 // script reach the failing path of `shot`.
                                 shots_.push_back(f);
                                 return f != "refused.png";
                             },
                             [this](const std::string& l) { printed_.push_back(l); }});
    }
    // What the window does: lines due, then ticks while the script waits.
    void play(ScriptPlayer& p, int maxTicks = 1000) {
        // Lines ahead of the first `tick` run here, at tick count 0. The loop must not be entered
        // first, or those lines would come one tick late. maxTicks bounds a script that never
        // finishes, and the caller's own checks then fail instead of the test hanging.
        p.runDue();
        for (int i = 0; i < maxTicks && !p.finished(); ++i) {
            // The stage moves first, then the player is told, then due lines run, so a command
            // after `tick 2` sees the stage as the second tick left it.
            game_.stage().tick();
            p.ticked();
            p.runDue();
        }
    }

    SilentSound sound_;
    std::vector<std::string> printed_;
    std::vector<std::string> traced_;
    std::vector<std::string> shots_;
    DesktopServices services_;
    Game game_;
};

TEST_F(Player, TickWaitsForThatManyTicksOfTheWindow) {
    // The closing `tick` has no number and waits for one tick, so the whole script needs four:
    // three before the second dump and one after it. The comment and the blank line cost none.
    ScriptPlayer p = make("dump AppRoot\ntick 3\ndump AppRoot\n# a comment\n\ntick\n");
    p.runDue();
    EXPECT_TRUE(p.waiting());
    EXPECT_EQ(printed_.size(), 1u) << "the first dump ran before any tick";
    EXPECT_EQ(game_.stage().tickCount(), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(p.finished());
        game_.stage().tick();
        p.ticked();
        p.runDue();
    }
    EXPECT_EQ(printed_.size(), 2u) << "the second dump ran after the third tick";
    EXPECT_FALSE(p.finished()) << "one more tick to wait for";
    game_.stage().tick();
    p.ticked();
    p.runDue();
    EXPECT_TRUE(p.finished());
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(printed_[0].front(), '{') << "a dump is one line of JSON";
}

TEST_F(Player, InputCommandsReachTheGame) {
    ScriptPlayer p = make("tick 2\nclick AppRoot/menustart/go\ntick 2\n");
    play(p);
    EXPECT_EQ(p.exitCode(), 0) << p.message();
    EXPECT_EQ(traced_, std::vector<std::string>{"Mouse clicked"});
}

TEST_F(Player, AnExpectThatFailsStopsTheScriptWithCodeOne) {
    ScriptPlayer p = make("tick 1\nexpect AppRoot frame 3\ndump AppRoot\n");
    play(p);
    EXPECT_TRUE(p.finished());
    EXPECT_EQ(p.exitCode(), 1);
    // rfind with a start position of 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(p.message().rfind("line 2: expect AppRoot frame", 0), 0u) << p.message();
    EXPECT_TRUE(printed_.empty()) << "nothing after the failed line ran";
}

TEST_F(Player, ALineThatCannotBeRunStopsWithCodeTwoNamingIt) {
    const char* bad[] = {
        "jump 3",     "tick -1", "tick many",      "click Nope/none",          "key Banana",
        "random 1.5", "tap 10",  "expect AppRoot", "expect AppRoot nothing 1", "shot refused.png"};
    // Each bad line gets a new player on the same game. The leading `tick 0` puts it second in the
    // script, so the message has to carry a counted line number and not a fixed 1.
    for (const char* line : bad) {
        ScriptPlayer p = make(std::string("tick 0\n") + line + "\n");
        play(p);
        EXPECT_EQ(p.exitCode(), 2) << line;
        EXPECT_EQ(p.message().rfind("line 2: ", 0), 0u) << line << ": " << p.message();
    }
}

TEST_F(Player, AShotGoesToTheWindowsPictureWriter) {
    ScriptPlayer p = make("shot menu.png\n");
    play(p);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(shots_, std::vector<std::string>{"menu.png"});
}

}  // namespace
}  // namespace bc::desktop
