// The house-advert service on its own: the delay before an advert is received, the card
// it shows, the close button's lock and the clicks on the card.
#include "app/desktop/services/house_ads.h"

#include <gtest/gtest.h>

#include "tests/desktop_services/recording_browser.h"

namespace bc::desktop {
namespace {

using testing::centre;

GameSettings cardSettings() {
    GameSettings s;
    s.moreGamesHost = "games.example.org";
    return s;
}

class HouseAdsTest : public ::testing::Test {
protected:
    // Fetches, lets the delay pass and delivers what arrived.
    void receive() {
        ads.fetch();
        if (ads.advance(HouseAds::kReceiveDelay)) ads.notifyReceived();
    }
    void click(Point p) {
        ads.pointerDown(p);
        ads.pointerUp(p);
    }

    GameSettings settings = cardSettings();
    testing::RecordingBrowser browser;
    HouseAds ads{browser, settings};
    int received = 0;
};

TEST_F(HouseAdsTest, ReceivedOnlyAfterTheDelayAndOnce) {
    ads.subscribeReceived("onAdReceived", [this] { ++received; });
    ads.fetch();
    EXPECT_TRUE(ads.loading());
    EXPECT_FALSE(ads.advance(1.0));
    EXPECT_FALSE(ads.advance(0.375));
    EXPECT_FALSE(ads.holding());
    EXPECT_TRUE(ads.advance(0.125));  // 1.5 s in all
    EXPECT_TRUE(ads.holding());
    EXPECT_FALSE(ads.advance(10.0));  // one fetch, one advert
    ads.notifyReceived();
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(ads.blocksGame());  // received is not shown: the game shows it
}

// The window adds up frame times: 36 frames of 1/24 s are the delay, 48 the lock.
TEST_F(HouseAdsTest, FrameTimesAddUpToTheDelays) {
    ads.fetch();
    int frames = 1;
    while (!ads.advance(1.0 / 24)) ++frames;
    EXPECT_EQ(frames, 36);
    ads.show();
    for (frames = 0; !ads.card().closeActive(); ++frames) ads.advance(1.0 / 24);
    EXPECT_EQ(frames, 48);
}

TEST_F(HouseAdsTest, ANewFetchStartsTheDelayAgain) {
    ads.fetch();
    EXPECT_FALSE(ads.advance(1.0));
    ads.fetch();
    EXPECT_FALSE(ads.advance(1.0));
    EXPECT_TRUE(ads.advance(0.5));
}

TEST_F(HouseAdsTest, SubscribedOncePerName) {
    int other = 0;
    ads.subscribeReceived("onAdReceived", [this] { ++received; });
    ads.subscribeReceived("onAdReceived", [this] { received += 100; });
    ads.subscribeReceived("other", [&] { ++other; });
    EXPECT_TRUE(ads.isSubscribed("onAdReceived"));
    EXPECT_FALSE(ads.isSubscribed("nobody"));
    EXPECT_EQ(ads.subscriptionCount(), 2u);
    receive();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(HouseAdsTest, ShowsOnlyWhatItHolds) {
    ads.show();
    EXPECT_FALSE(ads.blocksGame());
    receive();
    ads.show();
    EXPECT_TRUE(ads.blocksGame());
    EXPECT_TRUE(ads.card().visible);
    EXPECT_FALSE(ads.holding());  // used up
    EXPECT_EQ(ads.card().host, "games.example.org");
}

TEST_F(HouseAdsTest, TurnedOffItSupportsNothingAndNeverReceives) {
    HouseAds off(browser, settings, false);
    EXPECT_FALSE(off.supportsDevice());
    off.fetch();
    EXPECT_FALSE(off.advance(5));
    off.show();
    EXPECT_FALSE(off.blocksGame());
    EXPECT_TRUE(ads.supportsDevice());
}

// The close button works only after two seconds of the card showing; the countdown on
// it counts whole seconds up.
TEST_F(HouseAdsTest, CloseButtonLockedForTwoSeconds) {
    receive();
    ads.show();
    const Point close = centre(ads.card().closeButton);
    struct Step {
        double advance;
        const char* label;
    };
    for (Step s : {Step{0, "Close in 2"}, Step{0.5, "Close in 2"}, Step{0.5, "Close in 1"},
                   Step{0.875, "Close in 1"}}) {
        ads.advance(s.advance);
        EXPECT_EQ(ads.card().closeLabel(), s.label);
        EXPECT_FALSE(ads.card().closeActive());
        click(close);
        ASSERT_TRUE(ads.blocksGame()) << "closed while locked, at " << s.label;
        ads.keyDown(Key::Escape);
        ASSERT_TRUE(ads.blocksGame());
    }
    ads.advance(0.125);  // 2 s
    EXPECT_TRUE(ads.card().closeActive());
    EXPECT_EQ(ads.card().closeLabel(), "Close");
    click(close);
    EXPECT_FALSE(ads.blocksGame());
}

TEST_F(HouseAdsTest, EscapeOrBackClosesOnceUnlocked) {
    for (Key k : {Key::Escape, Key::Back}) {
        receive();
        ads.show();
        ads.advance(HouseAds::kCloseLock);
        EXPECT_TRUE(ads.keyDown(Key::Enter));  // taken, but does nothing
        EXPECT_TRUE(ads.blocksGame());
        EXPECT_TRUE(ads.keyDown(k));
        EXPECT_FALSE(ads.blocksGame());
        EXPECT_FALSE(ads.keyDown(k));  // nothing shows: the key is the game's
    }
}

// The lock counts from the moment the card shows, not from the fetch.
TEST_F(HouseAdsTest, LockCountsFromShowing) {
    receive();
    ads.advance(5);
    ads.show();
    EXPECT_FALSE(ads.card().closeActive());
}

TEST_F(HouseAdsTest, OpenButtonOpensTheMoreGamesPage) {
    receive();
    ads.show();
    click(centre(ads.card().openButton));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], settings.moreGamesUrl());
    EXPECT_TRUE(ads.blocksGame());  // the card stays until closed
}

// A click needs the press and the release on the same button; elsewhere it does nothing.
TEST_F(HouseAdsTest, ClickIsPressAndReleaseOnOneButton) {
    receive();
    ads.show();
    ads.advance(HouseAds::kCloseLock);
    const Point open = centre(ads.card().openButton);
    const Point close = centre(ads.card().closeButton);
    EXPECT_TRUE(ads.pointerDown(open));
    EXPECT_TRUE(ads.pointerUp(close));
    EXPECT_TRUE(ads.pointerDown(close));
    EXPECT_TRUE(ads.pointerUp(open));
    click({20, 460});  // the backdrop
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(ads.blocksGame());
    EXPECT_TRUE(ads.pointerMove(close));
    EXPECT_EQ(ads.card().hovered, OverlayButton::Close);
}

TEST_F(HouseAdsTest, PointerIsTheGamesWhileNothingShows) {
    const Point close = centre(ads.card().closeButton);
    EXPECT_FALSE(ads.pointerMove(close));
    EXPECT_FALSE(ads.pointerDown(close));
    EXPECT_FALSE(ads.pointerUp(close));
}

TEST_F(HouseAdsTest, KeepsTheIdentifier) {
    ads.setAdUnitId("ca-app-pub-1234567890123456/1234567890");
    EXPECT_EQ(ads.adUnitId(), "ca-app-pub-1234567890123456/1234567890");
}

}  // namespace
}  // namespace bc::desktop
