// The market: the purchase test on the texts, power-ups, scissors, the cloud, Continue.
#include <gtest/gtest.h>

#include "platform/stage.h"
#include "tests/spine/play.h"

namespace spine {
namespace {

const std::string kMarket1 = "AppRoot/Zaidimas/turgus1";

bool flag(Play& p, const std::string& good) {
    return std::get<bool>(p.fields("AppRoot/Zaidimas").at(good));
}

struct Purchase {
    const char* good;
    int money;
    bool buys;
};

void PrintTo(const Purchase& c, std::ostream* os) {
    *os << c.good << " with " << c.money << (c.buys ? " buys" : " is refused");
}

class MarketOnePurchase : public ::testing::TestWithParam<Purchase> {};

TEST_P(MarketOnePurchase, ExactMoneyBuysOneShortChangesNothing) {
    const Purchase c = GetParam();
    const std::string good = kMarket1 + "/" + c.good;
    const bool scissors = std::string(c.good) == "Zerkles";
    Play p;
    p.reachMarket(1, c.money);
    ASSERT_EQ(p.at(kMarket1 + "/Score").text(), std::to_string(c.money));
    p.over(good);
    p.click(good);

    const bc::ClipRef cloud = p.at(kMarket1 + "/debesis");
    const bc::ClipRef cue = p.at(kMarket1 + "/GoldSound");
    if (c.buys) {
        EXPECT_EQ(p.at(kMarket1 + "/Score").text(), "0");
        EXPECT_EQ(cloud.currentLabel(), "defoult");
        EXPECT_FALSE(cloud.playing());
        EXPECT_EQ(cue.currentFrame(), 2);
        EXPECT_TRUE(cue.playing());
        EXPECT_TRUE(flag(p, c.good));
        // A power-up goes for good; scissors stay on sale below five pairs.
        EXPECT_EQ(p.at(good).visible(), scissors);
        EXPECT_EQ(p.run().KiekZirkliu, scissors ? 1 : 0);
    } else {
        EXPECT_EQ(p.at(kMarket1 + "/Score").text(), std::to_string(c.money));
        EXPECT_EQ(cloud.frameLabel(), "NoMany");
        EXPECT_TRUE(cloud.playing());
        EXPECT_EQ(cue.currentFrame(), 1);
        EXPECT_FALSE(flag(p, c.good));
        EXPECT_TRUE(p.at(good).visible());
        EXPECT_EQ(p.run().KiekZirkliu, 0);
    }
    EXPECT_EQ(p.run().Score, c.money);  // only Continue writes the money back
}

INSTANTIATE_TEST_SUITE_P(
    Prices, MarketOnePurchase,
    ::testing::Values(Purchase{"Pasaga", 311, true}, Purchase{"Pasaga", 310, false},
                      Purchase{"Kolba", 312, true}, Purchase{"Kolba", 311, false},
                      Purchase{"Kiausis", 313, true}, Purchase{"Kiausis", 312, false},
                      Purchase{"Sienas", 314, true}, Purchase{"Sienas", 313, false},
                      Purchase{"Zerkles", 8, true}, Purchase{"Zerkles", 7, false}));

TEST(Market, PointingAtAGoodHighlightsItAndDescribesIt) {
    Play p;
    p.reachMarket(1, 65);
    const bc::ClipRef cloud = p.at(kMarket1 + "/debesis");
    for (const char* good : {"Pasaga", "Kolba", "Kiausis", "Sienas", "Zerkles"}) {
        std::string label = good;
        label[0] = static_cast<char>(label[0] - 'A' + 'a');
        p.over(kMarket1 + "/" + good);
        EXPECT_EQ(p.at(kMarket1 + "/" + good).currentFrame(), 2) << good;
        EXPECT_EQ(cloud.frameLabel(), label);
        EXPECT_FALSE(cloud.playing());
        p.out(kMarket1 + "/" + good);
        EXPECT_EQ(p.at(kMarket1 + "/" + good).currentFrame(), 1) << good;
        EXPECT_EQ(cloud.frameLabel(), "defoult");
    }
}

TEST(Market, FlaskClickTracesAnEmptyLineBoughtOrNot) {
    for (int money : {311, 312}) {  // the flask costs 312
        SCOPED_TRACE(money);
        Play p;
        p.reachMarket(1, money);
        p.host().clearLog();
        p.click(kMarket1 + "/Kolba");
        p.click(kMarket1 + "/Kiausis");  // refused: no trace of its own
        EXPECT_EQ(p.lines("trace:"), std::vector<std::string>{"trace: \"\""});
        EXPECT_EQ(p.at(kMarket1 + "/Kolba").visible(), money < 312);
    }
}

struct Scissors {
    int market;
    int money;
    int owned;
    int clicks;
    int ownedAfter;
    int moneyAfter;
    bool onSaleAfter;
};

void PrintTo(const Scissors& c, std::ostream* os) {
    *os << "market " << c.market << ", " << c.money << " points, " << c.owned << " owned, "
        << c.clicks << " clicks";
}

class ScissorsPurchase : public ::testing::TestWithParam<Scissors> {};

TEST_P(ScissorsPurchase, OnePairPerClickUpToFive) {
    const Scissors c = GetParam();
    Play p;
    p.reachMarket(c.market, c.money, c.owned);
    const std::string market = p.screen();
    for (int i = 0; i < c.clicks; ++i) p.click(market + "/Zerkles");
    EXPECT_EQ(p.run().KiekZirkliu, c.ownedAfter);
    EXPECT_EQ(p.at(market + "/Score").text(), std::to_string(c.moneyAfter));
    EXPECT_EQ(p.at(market + "/Zerkles").visible(), c.onSaleAfter);
    EXPECT_EQ(std::get<bool>(p.fields("AppRoot/Zaidimas").at("Zerkles")), c.ownedAfter > c.owned);
}

INSTANTIATE_TEST_SUITE_P(
    Markets, ScissorsPurchase,
    ::testing::Values(Scissors{5, 30, 0, 6, 5, 5, false},  // a sixth pair is affordable
                      Scissors{1, 100, 3, 2, 5, 84, false},
                      Scissors{1, 100, 5, 1, 5, 100, false},  // hidden from the start
                      Scissors{1, 100, 1, 2, 3, 84, true},
                      Scissors{1, 20, 0, 3, 2, 4, true}));  // the third is refused

// A power-up lasts for the next level only; hay for the whole game.
TEST(Market, PowerUpHoldsForTheNextLevelOnly) {
    Play p;
    p.reachMarket(2, 130);
    const std::string market = "AppRoot/Zaidimas/turgus2";
    p.click(market + "/Kolba");   // 25
    p.click(market + "/Sienas");  // 1
    EXPECT_EQ(p.at(market + "/Score").text(), "104");
    p.continueMarket();
    EXPECT_EQ(p.run().Score, 104);
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Levelis3/Score").text(), "104");
    EXPECT_TRUE(p.run().Kolba);
    EXPECT_TRUE(p.run().Sienas);
    p.winLevel();
    EXPECT_FALSE(p.run().Kolba);
    EXPECT_TRUE(p.run().Sienas);
    EXPECT_FALSE(p.run().Karve);
}

TEST(Market, ContinueWithoutBuyingKeepsThePoints) {
    Play p;
    p.reachMarket(1, 77, 2);
    p.over(kMarket1 + "/Pasaga");
    p.out(kMarket1 + "/Pasaga");
    p.continueMarket();
    EXPECT_EQ(p.campaignFrame(), 3);
    EXPECT_EQ(p.run().Score, 77);
    EXPECT_EQ(p.run().KiekZirkliu, 2);
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Levelis2/Score").text(), "77");
}

}  // namespace
}  // namespace spine
