/*
 * Plays games from the menu with fixed seeds and checks how they end. The strong and the weak
 * player go through playGame, whose recorded results are printed by report when an assertion
 * fails. The last test calls only click and tick, so the scripted player never acts and the level
 * is lost.
 */
#include <gtest/gtest.h>

#include "campaign/run_state.h"
#include "tests/e2e/player.h"

namespace bc::testing {
namespace {

// Each level's run total against its goal, and what the level itself added.
std::string report(const Player& p) {
    std::string out;
    // Points are run totals, so the difference is the level's own share: 500 and then 1200 prints
    // (+700) for the second.
    int before = 0;
    for (const LevelResult& r : p.results()) {
        out += "level " + std::to_string(r.level) + ": " + std::to_string(r.points) + " of " +
               std::to_string(r.goal) + " (+" + std::to_string(r.points - before) + ")\n";
        before = r.points;
    }
    return out;
}

// Twelve levels of about 65 seconds each, with banners, boards and markets.
constexpr int kWholeGame = 12 * 24 * 75;

// One test per seed, so that ctest runs the long games side by side.
class WholeGameSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WholeGameSeed, AGoodPlayerWinsAllTwelveLevelsWithoutSpending) {
    const std::uint64_t seed = GetParam();
    Player p(seed);
    // The tick limit, 21600, ends a game that stalls; it then fails as not won.
    p.playGame(kWholeGame);
    ASSERT_TRUE(p.won()) << "seed " << seed << "\n" << report(p);
    EXPECT_TRUE(p.stage().find("AppRoot/Zaidimas/pergale")) << "the victory board shows";
    EXPECT_EQ(p.results().size(), 12u) << report(p);
}

TEST_P(WholeGameSeed, AShakyPlayerStillWinsTheFirstFourLevelsWithoutSpending) {
    const std::uint64_t seed = GetParam();
    Player p(seed, kWeak);
    p.playGame(kWholeGame, 4);
    // Checked before the count, because a lost level is recorded too: four results could include a
    // loss on level 4.
    ASSERT_FALSE(p.lost()) << "seed " << seed << "\n" << report(p);
    ASSERT_EQ(p.results().size(), 4u) << "seed " << seed << "\n" << report(p);
    EXPECT_EQ(p.campaign().currentFrame(), 8) << "the fourth market is open";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameSeed, ::testing::Values(1u, 2u, 3u));

TEST(WholeGame, APlayerWhoNeverFiresLosesAndStartsAgainFromZero) {
    Player p(3);
    p.click("AppRoot/menustart/go");
    p.tick(24 * 63);
    ASSERT_TRUE(p.lost());
    EXPECT_EQ(p.campaign().child("Levelis1").child("Lentele").child("asd").child("taska").text(),
              "0");
    p.click("AppRoot/Zaidimas/Levelis1/Lentele/asd/Again");
    // The restart is looked for only after the stage has ticked once.
    p.tick();
    ASSERT_TRUE(p.stage().find("AppRoot/menustart"));
    EXPECT_FALSE(p.campaign());
    p.click("AppRoot/menustart/go");
    p.tick();
    ASSERT_TRUE(p.campaign());
    EXPECT_EQ(p.campaign().as<RunStateHolder>()->runState().Score, 0);
    EXPECT_EQ(p.campaign().child("Levelis1").child("Score").text(), "0");
}

}  // namespace
}  // namespace bc::testing
