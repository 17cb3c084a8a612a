// A window session fed input through SDL's own event queue records itself; the headless
// driver replays the recording and ends in exactly the state the window ended in.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/game_window.h"

namespace bc::desktop {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string lastLine(const std::string& text) {
    std::string last;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) last = line;
    return last;
}

// Input once the game has run so many ticks, as a player would give it.
struct Feed {
    std::uint64_t at;
    SDL_Event event;
};

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("birdclaw_record_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(RecordReplay, TheDriverEndsWhereTheWindowEnded) {
    const fs::path recording = dir_ / "session.txt";
    std::vector<Feed> feed = {
        {2, keyDown(SDLK_RETURN)},  // the menu starts a game
        {7, mouse(SDL_MOUSEMOTION, 400, 240)},
        {30, keyDown(SDLK_DOWN)},  // fire while the goal banner still shows
        {55, keyDown(SDLK_DOWN)},
        {57, mouse(SDL_MOUSEMOTION, 700, 420)},
        {58, mouse(SDL_MOUSEBUTTONDOWN, 700, 420)},
        {60, mouse(SDL_MOUSEBUTTONUP, 700, 420)},
        {62, windowEvent(SDL_WINDOWEVENT_LEAVE)},
        {65, mouse(SDL_MOUSEMOTION, 60, 420)},
        {66, mouse(SDL_MOUSEBUTTONDOWN, 60, 420)},
        {67, mouse(SDL_MOUSEBUTTONUP, 100, 300)},
        {75, keyDown(SDLK_UP)},
        {80, keyDown(SDLK_DOWN)},
        {92, keyDown(SDLK_DOWN)},
    };
    const std::uint64_t quitAt = 100;

    WindowOptions options;
    options.settings.record = recording.string();
    options.seed = 11;
    std::size_t next = 0;
    bool quit = false;
    options.eachFrame = [&](std::uint64_t now) {
        for (; next < feed.size() && feed[next].at <= now; ++next) SDL_PushEvent(&feed[next].event);
        if (!quit && now >= quitAt) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            quit = true;
        }
    };
    GameWindow window(std::move(options));
    ASSERT_EQ(window.run(), 0);
    ASSERT_TRUE(quit) << "the window ended before its input did";
    const std::string windowDump = window.dumpLine();

    const std::string text = readAll(recording);
    EXPECT_THAT(text, ::testing::StartsWith("# birdclaw "));
    EXPECT_THAT(text, ::testing::HasSubstr("\noptions --seed 11 --cpu "));
    for (const char* input :
         {"\nkey Enter\n", "\nkey Down\n", "\nkey Up\n", "\nmove 400 240\n", "\npress 700 420\n",
          "\nrelease 700 420\n", "\nleave\n", "\nrelease 100 300\n", "\ntick "})
        EXPECT_THAT(text, ::testing::HasSubstr(input));

    std::ofstream(recording, std::ios::app) << "dump\n";
    // The window's own seed and family are in the head; the command line's lose to it.
    const std::string cmd = std::string(BIRDCLAW_BINARY_DIR) +
                            "/birdclaw-headless --seed 1 --script '" + recording.string() +
                            "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string replay = readAll(dir_ / "out.txt");
    ASSERT_EQ(WEXITSTATUS(status), 0) << replay;
    // Compared whole; a dump is too long to print when they differ.
    EXPECT_TRUE(lastLine(replay) == windowDump) << "the replay ended elsewhere";
    EXPECT_THAT(windowDump, ::testing::HasSubstr("\"name\":\"Levelis1\"")) << "a level in play";
}

}  // namespace
}  // namespace bc::desktop
