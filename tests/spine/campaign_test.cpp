// The campaign clip: the start of a game, the order of screens, the level label, adverts.
#include <gtest/gtest.h>

#include "platform/stage.h"
#include "tests/spine/play.h"

namespace spine {
namespace {

// The line logged when the settings name no unit of their own.
const char* const kDefaultUnit = "ads: unit ca-app-pub-0000000000000000/0000000000";

// Market n's labels, Pasaga … Zerkles, as the player reads them.
const std::vector<std::vector<std::string>> kPriceLabels = {
    {"311$", "312$", "313$", "314$", "8$"}, {"4$", "25$", "20$", "1$", "18$"},
    {"10$", "70$", "50$", "2$", "20$"},     {"7$", "150$", "10$", "2$", "20$"},
    {"10$", "50$", "20$", "2$", "5$"},      {"25$", "50$", "50$", "20$", "10$"},
    {"10$", "50$", "10$", "25$", "20$"},    {"10$", "150$", "50$", "2$", "20$"},
    {"10$", "50$", "50$", "2$", "5$"},      {"10$", "80$", "50$", "2$", "10$"},
    {"10$", "50$", "50$", "2$", "20$"},
};
// In the order of the columns of kPriceLabels, as both are read with one index: the last label of
// the first market, "8$", belongs to Zerkles.
const char* const kGoods[] = {"Pasaga", "Kolba", "Kiausis", "Sienas", "Zerkles"};

TEST(Campaign, StartOfAGame) {
    Play p;
    p.go();
    EXPECT_EQ(p.lines("rating:"),
              std::vector<std::string>{"rating: init \"\" \"Rate my App\" "
                                       "\"If you like this app, please rate it with 5 stars!\""});
    EXPECT_EQ(p.campaignFrame(), 1);
    EXPECT_FALSE(p.at("AppRoot/Zaidimas").playing());
    const Fields f = p.fields("AppRoot/Zaidimas");
    const Fields initial = {{"Score", 0},       {"KiekZirkliu", 0}, {"Pasaga", false},
                            {"Kolba", false},   {"Kiausis", false}, {"Karve", false},
                            {"Zerkles", false}, {"Sienas", false}};
    // All the fields are compared at once, so a good already owned or points already counted at
    // the start would fail.
    EXPECT_EQ(f, initial);
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Level").text(), "1");
    EXPECT_TRUE(p.at("AppRoot/Zaidimas/Level").visible());
    EXPECT_TRUE(p.at("AppRoot/Zaidimas/a").visible());
    // Long enough for a clip that was left playing to have moved on.
    p.tick(200);
    EXPECT_EQ(p.campaignFrame(), 1);  // it never plays on by itself
}

// One whole game won at every goal: each screen in turn, labelled, priced and advertised,
// then the victory board on the campaign's last frame, and home again.
TEST(Campaign, AWholeGameWonAtEveryGoal) {
    Play p;
    p.go();
    // Level k is on frame 2k - 1 and its market on 2k: level 3 on 5, market 3 on 6. Twelve levels
    // with eleven markets between them take frames 1 to 23, and the victory board has 24.
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        ASSERT_EQ(p.campaignFrame(), 2 * k - 1);
        ASSERT_TRUE(p.at("AppRoot/Zaidimas/Levelis" + std::to_string(k)));
        EXPECT_EQ(p.at("AppRoot/Zaidimas/Level").text(), std::to_string(k));
        EXPECT_TRUE(p.at("AppRoot/Zaidimas/Level").visible());
        EXPECT_TRUE(p.at("AppRoot/Zaidimas/a").visible());
        // Read while the level is on screen, because the market that replaces it must show the
        // same number.
        const std::string goal = std::to_string(goalOf(p));
        // Emptied in each round, so the counts below are for one market and not a running total.
        p.host().clearLog();
        p.winLevel();
        // No market follows the last level; the checks for its win come after the loop.
        if (k == 12) break;

        ASSERT_EQ(p.campaignFrame(), 2 * k);
        const std::string market = "AppRoot/Zaidimas/turgus" + std::to_string(k);
        ASSERT_TRUE(p.at(market));
        EXPECT_EQ(p.at(market + "/Score").text(), goal);
        EXPECT_FALSE(p.at("AppRoot/Zaidimas/Level").visible());
        EXPECT_FALSE(p.at("AppRoot/Zaidimas/a").visible());
        EXPECT_EQ(p.count(kDefaultUnit), 1);
        EXPECT_EQ(p.count("ads: load"), 1);
        // Only the first market subscribes, while each one sets the unit and loads an advert.
        EXPECT_EQ(p.count("ads: subscribe"), k == 1 ? 1 : 0);
        for (int g = 0; g < 5; ++g) {
            // Markets count from 1 and rows from 0, so market 1 reads row 0.
            EXPECT_EQ(p.at(market + "/" + kGoods[g] + "/Many/kiek").text(), kPriceLabels[k - 1][g])
                << kGoods[g];
        }
        p.continueMarket();
    }

    ASSERT_EQ(p.campaignFrame(), 24);
    const std::string board = "AppRoot/Zaidimas/pergale";
    ASSERT_TRUE(p.at(board));
    EXPECT_FALSE(p.at("AppRoot/Zaidimas/Level").visible());
    p.tick(kBoardTicks);
    EXPECT_EQ(p.at(board + "/taska").text(), "1920");
    // The log was last emptied just before level 12 was won, so this is the prompt of the victory
    // board.
    EXPECT_EQ(p.count(kPrompt), 1);
    p.click(board + "/asd/MoreGames");
    EXPECT_EQ(p.count(kMoreGames), 1);
    EXPECT_EQ(p.campaignFrame(), 24);

    p.click(board + "/asd/Again");
    EXPECT_EQ(p.rootFrame(), 1);
    EXPECT_TRUE(p.at("AppRoot/menustart"));
    // A second game after a win must start with no points, as it does after a loss.
    p.go();
    EXPECT_EQ(p.campaignFrame(), 1);
    EXPECT_EQ(p.run().Score, 0);
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Levelis1/Score").text(), "0");
}

// The whole list is compared and not single lines, so the order of the calls is fixed too: support
// is asked before anything else is done with the service, and the subscription is in place before
// the load whose advert it waits for.
TEST(Adverts, MarketAsksInOrder) {
    bc::HeadlessOptions o;
    o.settings.adUnitId = "ca-app-pub-1234567890123456/9876543210";
    Play p(o);
    p.go();
    // Leaves out whatever was logged before the level was won, so the list begins with the
    // market's own calls.
    p.host().clearLog();
    p.winLevel();
    EXPECT_EQ(p.lines("ads:"), (std::vector<std::string>{
                                   "ads: obtain",
                                   "ads: supported",
                                   "ads: unit ca-app-pub-1234567890123456/9876543210",
                                   "ads: subscribe",
                                   "ads: load",
                               }));
    EXPECT_TRUE(p.lines("ads: show").empty());  // nothing shows until one arrives
    p.adReceived();
    EXPECT_EQ(p.count("ads: show"), 1);
}

TEST(Adverts, NoneWhenTheDeviceIsUnsupported) {
    // Everything about adverts must stop at the question of support, yet the game has to go on:
    // the label hides, the market sells and Continue leads to level 2 on frame 3.
    Play p(Play::noAds());
    p.go();
    p.winLevel();
    EXPECT_FALSE(p.at("AppRoot/Zaidimas/Level").visible());
    p.click("AppRoot/Zaidimas/turgus1/Zerkles");  // the market works as usual
    EXPECT_EQ(p.run().KiekZirkliu, 1);
    p.continueMarket();
    EXPECT_EQ(p.campaignFrame(), 3);
    // Only the two lines of asking are let through, so any other call to the service fails with
    // its text shown.
    for (const std::string& line : p.lines("ads:")) {
        EXPECT_TRUE(line == "ads: obtain" || line == "ads: unsupported") << line;
    }
    EXPECT_EQ(p.count("ads: load"), 0);
    EXPECT_EQ(p.count("ads: subscribe"), 0);
}

// The service outlives every game; so does the one subscription, and nothing of a
// released campaign may be reached through it.
TEST(Adverts, OneSubscriptionOverManyMarketsAndGames) {
    // The log is never emptied in this test, so the counts add up over both games.
    Play p;
    p.go();
    p.winLevel();
    p.continueMarket();
    p.adReceived();  // arrives after Continue: shown over the level
    EXPECT_EQ(p.count("ads: show"), 1);
    p.loseLevel();
    p.click("AppRoot/Zaidimas/Levelis2/Lentele/asd/Again");
    ASSERT_EQ(p.rootFrame(), 1);
    p.tick();
    // The campaign that asked for adverts has been left by now; showing this one must not depend
    // on it.
    p.adReceived();  // at the menu, with no campaign left
    EXPECT_EQ(p.count("ads: show"), 2);

    p.go();
    p.winLevel();
    // Two markets make two loads but still one subscription. With a second one, the next advert
    // would be shown twice and the last count would be 4, not 3.
    EXPECT_EQ(p.count("ads: load"), 2);
    EXPECT_EQ(p.count("ads: subscribe"), 1);
    p.adReceived();
    EXPECT_EQ(p.count("ads: show"), 3);
}

}  // namespace
}  // namespace spine
