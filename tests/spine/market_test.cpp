// The market: the purchase test on the texts, power-ups, scissors, the cloud, Continue.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/stage.h"
#include "tests/spine/play.h"

namespace spine {
namespace {

const std::string kMarket1 = "AppRoot/Zaidimas/turgus1";

bool flag(Play& p, const std::string& name) {
    return std::get<bool>(p.fields("AppRoot/Zaidimas").at(name));
}

// Goods bought one after another in market 1; the money covers all of them, or all but
// the last by one point.
struct Purchases {
    const char* name;
    int money;
    std::vector<std::string> goods;
    bool lastBought;
};

void PrintTo(const Purchases& c, std::ostream* os) { *os << c.name; }

class MarketOne : public ::testing::TestWithParam<Purchases> {};

TEST_P(MarketOne, ExactMoneyBuysAndLeavesZeroOneShortChangesNothing) {
    const Purchases c = GetParam();
    Play p;
    p.reachMarket(1, c.money);
    p.host().clearLog();
    const bc::ClipRef cloud = p.at(kMarket1 + "/debesis");
    const bc::ClipRef cue = p.at(kMarket1 + "/GoldSound");
    const bc::ClipRef money = p.at(kMarket1 + "/Score");
    int scissors = 0;
    for (std::size_t i = 0; i < c.goods.size(); ++i) {
        const std::string& name = c.goods[i];
        SCOPED_TRACE(name);
        const std::string good = kMarket1 + "/" + name;
        const bool isScissors = name == "Zerkles";
        const bool buys = i + 1 < c.goods.size() || c.lastBought;
        const std::string before = money.text();
        ASSERT_TRUE(p.tickUntil([&] { return cue.currentFrame() == 1; }, kBoardTicks));
        p.over(good);
        p.click(good);
        if (buys) {
            scissors += isScissors;
            EXPECT_EQ(cloud.currentLabel(), "defoult");
            EXPECT_FALSE(cloud.playing());
            EXPECT_EQ(cue.currentFrame(), 2);
            EXPECT_TRUE(cue.playing());
            EXPECT_TRUE(flag(p, name));
            // A power-up goes for good; scissors stay on sale below five pairs.
            EXPECT_EQ(p.at(good).visible(), isScissors);
        } else {
            EXPECT_EQ(money.text(), before);
            EXPECT_EQ(cloud.frameLabel(), "NoMany");
            EXPECT_TRUE(cloud.playing());
            EXPECT_EQ(cue.currentFrame(), 1);
            EXPECT_FALSE(flag(p, name));
            EXPECT_TRUE(p.at(good).visible());
        }
        EXPECT_EQ(p.run().KiekZirkliu, scissors);
    }
    if (c.lastBought) {
        EXPECT_EQ(money.text(), "0");
    }
    EXPECT_EQ(p.run().Score, c.money);  // only Continue writes the money back
    const bool flask = std::find(c.goods.begin(), c.goods.end(), "Kolba") != c.goods.end();
    // A click on the flask traces an empty line, bought or not.
    EXPECT_EQ(p.lines("trace:").size(), flask ? 1u : 0u);
    if (flask) {
        EXPECT_EQ(p.lines("trace:")[0], "trace: \"\"");
    }
}

const std::vector<std::string> kAllFive = {"Zerkles", "Pasaga", "Kiausis", "Sienas", "Kolba"};

INSTANTIATE_TEST_SUITE_P(
    Prices, MarketOne,
    ::testing::Values(Purchases{"allFiveExactly", 8 + 311 + 313 + 314 + 312, kAllFive, true},
                      Purchases{"flaskOneShort", 8 + 311 + 313 + 314 + 311, kAllFive, false},
                      Purchases{"scissorsExactly", 8, {"Zerkles"}, true},
                      Purchases{"scissorsOneShort", 7, {"Zerkles"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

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

TEST(Scissors, TwoClicksFromThreeOwnedReachTheLimit) {
    Play p;
    p.reachMarket(1, 100, 3);
    for (int i = 0; i < 3; ++i) p.click(kMarket1 + "/Zerkles");  // the third finds it gone
    EXPECT_EQ(p.run().KiekZirkliu, 5);
    EXPECT_EQ(p.at(kMarket1 + "/Score").text(), "84");
    EXPECT_FALSE(p.at(kMarket1 + "/Zerkles").visible());
    EXPECT_TRUE(p.run().Zerkles);
}

// A bought good flashes over where it stood; the flash is look only, and a pointer tapping
// the shelf again at once still reaches the good under it.
TEST(Scissors, TappedTwiceInARowBuyTwoPairs) {
    Play p;
    p.reachMarket(1, 100);
    const std::optional<bc::Box> b = p.stage().stageBounds(p.at(kMarket1 + "/Zerkles").id());
    ASSERT_TRUE(b);
    const bc::Point centre{(b->x0 + b->x1) / 2, (b->y0 + b->y1) / 2};
    p.stage().tap(centre);
    p.tick();
    p.stage().tap(centre);
    EXPECT_EQ(p.run().KiekZirkliu, 2);
    EXPECT_EQ(p.at(kMarket1 + "/Score").text(), "84");
}

// Market 5 sells scissors at 5: with 30 points a sixth pair would be affordable, but five
// is the limit, and the next market keeps them off the shelf from the start.
TEST(Scissors, FiveAtMostAndHiddenInTheNextMarket) {
    Play p;
    p.reachMarket(5, 30);
    const std::string market = "AppRoot/Zaidimas/turgus5";
    for (int i = 0; i < 6; ++i) p.click(market + "/Zerkles");
    EXPECT_EQ(p.run().KiekZirkliu, 5);
    EXPECT_EQ(p.at(market + "/Score").text(), "5");
    EXPECT_FALSE(p.at(market + "/Zerkles").visible());
    p.continueMarket();
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Levelis6/Zerkles").currentFrame(), 6);
    p.winLevelInto(100, 5);
    EXPECT_FALSE(p.at("AppRoot/Zaidimas/turgus6/Zerkles").visible());
    EXPECT_FALSE(p.run().Zerkles);  // the level end cleared it; nothing bought here
}

// A power-up lasts for the next level only, won or lost; hay for the whole game.
TEST(Market, PowerUpHoldsForTheNextLevelOnly) {
    Play p;
    p.reachMarket(1, 312 + 314 + 1);
    p.click(kMarket1 + "/Kolba");
    p.click(kMarket1 + "/Sienas");
    EXPECT_EQ(p.at(kMarket1 + "/Score").text(), "1");
    p.continueMarket();
    EXPECT_EQ(p.run().Score, 1);
    EXPECT_EQ(p.at("AppRoot/Zaidimas/Levelis2/Score").text(), "1");
    EXPECT_TRUE(p.run().Kolba);
    EXPECT_TRUE(p.run().Sienas);
    p.loseLevel();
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
