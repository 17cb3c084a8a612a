// The browser opener: the platform's program started with the address as its one
// argument, never through a shell, and failures reported in one line.
#include "app/desktop/services/url_opener.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/desktop/services/window_options.h"
#include "tests/desktop_services/desktop_game.h"
#include "tests/desktop_services/fake_opener.h"

namespace bc::desktop {
namespace {

using testing::FakeOpener;
using Calls = std::vector<std::vector<std::string>>;

// What a shell running the address would leave in the working folder.
constexpr const char* kMarker = "birdclaw-shell-ran";

class UrlOpenerTest : public ::testing::Test {
protected:
    FakeOpener fake;
    std::vector<std::string> errors;
    std::vector<std::string> failed;  // the addresses the failure hook was told
    ErrorSink recordError() {
        return [this](const std::string& line) { errors.push_back(line); };
    }
    FailureSink recordFailure() {
        return [this](const std::string& url) { failed.push_back(url); };
    }
    UrlOpener opener{FakeOpener::kProgram, recordError(), recordFailure()};
};

class Address : public UrlOpenerTest, public ::testing::WithParamInterface<std::string> {};

// Whatever the address holds reaches the opener untouched, as one argument.
TEST_P(Address, ReachesTheOpenerVerbatimAsOneArgument) {
    const std::string url = GetParam();
    opener.open(url);
    EXPECT_EQ(opener.running(), 1u);
    opener.waitAll();
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_EQ(fake.calls(), (Calls{{url}}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(std::filesystem::exists(kMarker)) << "a shell ran the address";
}

std::vector<std::string> addresses() {
    const std::string marker = kMarker;
    return {
        GameSettings().moreGamesUrl(),
        "https://games.example.org:8080/?utm_source=app&utm_medium=moregames",
        "https://example.com/?q=a;touch " + marker + ";b",
        "https://example.com/?q=$(touch " + marker + ")",
        "https://example.com/?q=`touch " + marker + "`",
        "https://example.com/?q=two words  and\ttab",
        "https://example.com/?q='quoted' \"double\" \\ back",
        "https://example.com/?q=a|b&c>d<e",
        "-not-an-option",
    };
}

INSTANTIATE_TEST_SUITE_P(Table, Address, ::testing::ValuesIn(addresses()));

// The same with the marker's full path, so a shell in any folder would leave it.
TEST_F(UrlOpenerTest, CommandSubstitutionInTheAddressRunsNothing) {
    const std::string url = "https://example.com/?q=$(touch " + fake.path("marker") + ")";
    opener.open(url);
    opener.waitAll();
    EXPECT_EQ(fake.calls(), (Calls{{url}}));
    EXPECT_FALSE(std::filesystem::exists(fake.path("marker")));
}

TEST_F(UrlOpenerTest, EachOpenStartsOneOpener) {
    for (int i = 0; i < 3; ++i) opener.open("https://example.com/");
    opener.waitAll();
    EXPECT_EQ(fake.calls().size(), 3u);
}

TEST_F(UrlOpenerTest, FinishedOpenersAreCollectedWithoutWaiting) {
    opener.open("https://example.com/");
    opener.waitAll();
    opener.poll();  // nothing left, nothing blocks
    EXPECT_EQ(opener.running(), 0u);
}

TEST_F(UrlOpenerTest, MissingOpenerIsOneLineAndTheGameGoesOn) {
    UrlOpener missing("birdclaw-no-such-opener", recordError(), recordFailure());
    missing.open("https://example.com/");
    missing.waitAll();
    EXPECT_EQ(failed, std::vector<std::string>{"https://example.com/"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("birdclaw-no-such-opener"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("https://example.com/"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
}

TEST_F(UrlOpenerTest, FailingOpenerIsOneLine) {
    fake.addProgram("birdclaw-failing-opener", "exit 3\n");
    UrlOpener failing("birdclaw-failing-opener", recordError(), recordFailure());
    failing.open("https://example.com/");
    EXPECT_TRUE(failed.empty()) << "told before the opener ended";
    failing.waitAll();
    EXPECT_EQ(failed, std::vector<std::string>{"https://example.com/"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("exit status 3"), std::string::npos) << errors[0];
}

TEST(UrlOpener, OpenerNamedByTheEnvironment) {
    setenv("BIRDCLAW_OPENER", "my-opener", 1);
    EXPECT_EQ(UrlOpener::defaultProgram(), "my-opener");
    unsetenv("BIRDCLAW_OPENER");
#ifdef __APPLE__
    EXPECT_EQ(UrlOpener::defaultProgram(), "open");
#else
    EXPECT_EQ(UrlOpener::defaultProgram(), "xdg-open");
#endif
}

// The game's More games button hands the opener the whole address built from the host
// on the command line.
TEST(UrlOpenerInGame, MoreGamesOpensTheAddressFromTheHost) {
    testing::DesktopGame g({"--more-games-host", "games.example.org"});
    g.go();
    g.loseLevel();
    g.click(g.screen() + "/Lentele/asd/MoreGames");
    g.host().browser().waitAll();
    EXPECT_EQ(g.opener().calls(),
              (Calls{{"https://games.example.org/"
                      "?utm_source=app&utm_medium=moregames&utm_campaign=Telvori"}}));
}

// A refused host stops the start: no services, no game, nothing for the opener.
TEST(UrlOpenerInGame, RefusedHostNeverReachesTheOpener) {
    FakeOpener fake;
    for (const char* host : {"evil.example;touch x", "a b", "$(id)"}) {
        SettingsResult r = readSettings({"--more-games-host", host}, nullptr);
        EXPECT_FALSE(r.start) << host;
        EXPECT_EQ(r.exitCode, 2);
    }
    EXPECT_TRUE(fake.calls().empty());
}

}  // namespace
}  // namespace bc::desktop
