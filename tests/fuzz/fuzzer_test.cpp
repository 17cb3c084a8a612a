// The fuzzer's games are scripts: replayed by the driver's interpreter they end exactly
// where the fuzzer's game ended, so a broken rule can be looked at again.
#include "app/fuzz/fuzzer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/script/header.h"
#include "app/script/session.h"

namespace bc::fuzz {
namespace {

TEST(Fuzzer, FoldsSingleTicksAndAutoplayIntoCounts) {
    EXPECT_EQ(fold({"options --seed 1", "tick", "tick", "autoplay", "autoplay", "autoplay",
                    "key Down", "tick", "autoplay", "tick"}),
              (std::vector<std::string>{"options --seed 1", "tick 2", "autoplay 3", "key Down",
                                        "tick 1", "autoplay 1", "tick 1"}));
}

TEST(Fuzzer, AGameReplaysToTheSameEnd) {
    for (std::uint64_t seed : {3u, 11u, 12u}) {
        Game game = playGame(seed, 1500);
        ASSERT_FALSE(game.broken) << *game.broken;
        ASSERT_GT(game.ticks, 0u);

        options::Options o;
        std::string error;
        ASSERT_TRUE(script::applyHead(script::headArguments(game.script), o, error)) << error;
        HeadlessOptions options;
        options.seed = o.seed.value_or(1);
        options.cpu = o.cpu;
        options.adsSupported = o.adsEnabled;
        HeadlessSession replay(options);
        CommandResult r = replay.runScript(game.script);
        ASSERT_TRUE(r.status == CommandStatus::Ok || r.status == CommandStatus::Exited)
            << r.message;
        EXPECT_TRUE(script::jsonLine(replay.dump()) == game.finalDump) << "seed " << seed;
    }
}

// A script is checked tick by tick as the fuzzer checks its own games.
TEST(Fuzzer, ChecksAScriptTickByTick) {
    Game game = playGame(12, 1500);
    ASSERT_FALSE(game.broken);
    EXPECT_EQ(checkScript(game.script), std::nullopt);
    EXPECT_EQ(checkScript("options --seed 3\nclick AppRoot/menustart/go\ntick 30\nfly\n"),
              std::optional<std::string>("line 4: unknown command \"fly\""));
    EXPECT_EQ(checkScript("options --seed=x\n"),
              std::optional<std::string>("options: bad seed \"x\" from --seed: it must be a whole "
                                         "number from 0 to 18446744073709551615"));
}

TEST(Fuzzer, SameSeedSameGames) {
    Settings s;
    s.games = 20;
    s.gameTicks = 300;
    Outcome a = run(s), b = run(s);
    EXPECT_FALSE(a.failure) << a.failure->rule;
    EXPECT_EQ(a.games, 20u);
    EXPECT_EQ(a.ticks, b.ticks);
}

}  // namespace
}  // namespace bc::fuzz
