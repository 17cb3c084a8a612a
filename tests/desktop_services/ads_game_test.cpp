// The house adverts under a real game: the calls the markets make and their order, the
// one subscription over many markets and games, and the game paused beneath the card.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/desktop_services/desktop_game.h"
#include "tests/desktop_services/recording_browser.h"

namespace bc::desktop {
namespace {

using testing::centre;
using testing::DesktopGame;

constexpr const char* kUnit = "ca-app-pub-1234567890123456/9876543210";
// Frames of 1/24 s until an advert fetched on entering a market is received.
constexpr int kReceiveFrames = 36;

long count(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

TEST(AdvertsInGame, MarketAsksInOrderAndTheCardFollowsTheDelay) {
    DesktopGame g({"--ad-unit", kUnit});
    g.go();
    g.winLevel();
    ASSERT_EQ(g.screen(), "AppRoot/Zaidimas/turgus1");
    EXPECT_EQ(g.adCalls(),
              (std::vector<std::string>{"obtain", "supported", std::string("unit ") + kUnit,
                                        "subscribe onAdReceived", "fetch"}));
    EXPECT_EQ(g.host().ads().adUnitId(), kUnit);
    g.frames(kReceiveFrames - 1);
    EXPECT_EQ(count(g.adCalls(), "show"), 0);
    EXPECT_FALSE(g.host().blocksGame());
    g.frame();
    EXPECT_EQ(g.adCalls().back(), "show");
    EXPECT_TRUE(g.host().blocksGame());
    EXPECT_FALSE(g.host().overlay().empty());
}

// Over two games and five markets: one subscription, one fetch per market, and every
// advert received shown once, over the market or over the level after it.
TEST(AdvertsInGame, OneSubscriptionOverManyMarketsAndGames) {
    DesktopGame g;
    for (int markets : {3, 2}) {
        g.go();
        for (int m = 0; m < markets; ++m) {
            g.winLevel();
            if (m == 0) {
                g.frames(kReceiveFrames);  // shown over the market
                ASSERT_TRUE(g.host().blocksGame());
                g.closeAdvert();
            }
            g.continueMarket();  // otherwise it arrives in the level's goal banner
        }
        g.loseLevel();
        g.again();
        ASSERT_EQ(g.rootFrame(), 1);
    }
    EXPECT_EQ(count(g.adCalls(), "subscribe onAdReceived"), 1);
    EXPECT_EQ(g.host().ads().subscriptionCount(), 1u);
    EXPECT_EQ(count(g.adCalls(), "fetch"), 5);
    EXPECT_EQ(count(g.adCalls(), "show"), 5);
    g.frames(kReceiveFrames * 2);  // at the menu nothing more arrives
    EXPECT_EQ(count(g.adCalls(), "show"), 5);
    EXPECT_FALSE(g.host().blocksGame());
}

TEST(AdvertsInGame, TurnedOffNothingIsAskedOrShown) {
    DesktopGame g({"--no-ads"});
    g.go();
    for (int m = 0; m < 2; ++m) {
        g.winLevel();
        g.frames(kReceiveFrames * 2);
        EXPECT_FALSE(g.host().blocksGame());
        g.continueMarket();
    }
    EXPECT_EQ(g.adCalls(),
              (std::vector<std::string>{"obtain", "unsupported", "obtain", "unsupported"}));
}

// While the card shows the game gets no ticks and no input; closing it resumes play
// where it stood.
TEST(AdvertsInGame, GamePausedBeneathTheCard) {
    DesktopGame g;
    g.closeAdverts = false;
    g.go();
    g.winLevel();
    const std::string market = g.screen();
    g.frames(kReceiveFrames);
    ASSERT_TRUE(g.host().blocksGame());
    const std::uint64_t ticks = g.stage().tickCount();
    const std::optional<Point> pointer = g.stage().pointer();
    const Point continuePoint = g.centreOf(market + "/button_2");

    g.tapAt(continuePoint);
    g.key(Key::Enter);
    g.frames(120);
    EXPECT_EQ(g.stage().tickCount(), ticks);
    EXPECT_EQ(g.screen(), market) << "Continue reached the game under the card";
    EXPECT_EQ(g.stage().pointer().has_value(), pointer.has_value());

    g.closeAdvert();
    g.frames(3);
    EXPECT_EQ(g.stage().tickCount(), ticks + 3);
    g.tapAt(continuePoint);
    EXPECT_EQ(g.screen(), "AppRoot/Zaidimas/Levelis2");
}

// An advert that arrives after Continue covers the next level; its goal banner waits.
TEST(AdvertsInGame, LevelWaitsBeneathTheCard) {
    DesktopGame g;
    g.closeAdverts = false;
    g.go();
    g.winLevel();
    g.continueMarket();
    const std::string banner = g.screen() + "/GoalBe";
    g.frames(kReceiveFrames);
    ASSERT_TRUE(g.host().blocksGame());
    const int shown = g.at(banner).currentFrame();
    g.frames(200);
    EXPECT_EQ(g.at(banner).currentFrame(), shown);
    g.closeAdvert();
    g.frame();
    EXPECT_EQ(g.at(banner).currentFrame(), shown + 1);
}

TEST(AdvertsInGame, CardOpensTheMoreGamesPage) {
    DesktopGame g({"--more-games-host", "games.example.org:8443"});
    g.go();
    g.winLevel();
    g.frames(kReceiveFrames);
    ASSERT_TRUE(g.host().blocksGame());
    g.tapAt(centre(g.host().ads().card().openButton));
    g.host().browser().waitAll();
    EXPECT_EQ(g.opener().calls(),
              (std::vector<std::vector<std::string>>{
                  {"https://games.example.org:8443/"
                   "?utm_source=app&utm_medium=moregames&utm_campaign=Telvori"}}));
    EXPECT_TRUE(g.errors.empty());
}

}  // namespace
}  // namespace bc::desktop
