// A window session fed input through SDL's own event queue records itself; the headless
// driver replays the recording and ends in exactly the state the window ended in. Keys
// and controllers reach the game through the shared controls, so what they become (a key,
// or a click the keyboard focus sends a button) is what is written down.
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

#include "app/common/game.h"
#include "app/common/screen.h"
#include "app/desktop/game_window.h"
#include "app/desktop/input_router.h"
#include "app/script/dump.h"
#include "app/script/recorder.h"
#include "platform/headless_services.h"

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

// A virtual game controller, plugged in once SDL runs and unplugged before it ends:
// presses and releases of its buttons become SDL's controller events on the next poll.
struct VirtualPad {
    SDL_Joystick* pad = nullptr;
    void unplug() {
        if (!pad) return;
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(0);
        pad = nullptr;
    }
    bool plug() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) return false;
        pad = SDL_JoystickOpen(index);
        return pad != nullptr;
    }
    void set(SDL_GameControllerButton b, bool down) {
        if (pad) SDL_JoystickSetVirtualButton(pad, b, down ? SDL_PRESSED : SDL_RELEASED);
    }
};

// Replays a recording in the headless driver; its last line, the final dump.
std::string replayLast(const fs::path& recording, const fs::path& out, std::string& all) {
    std::ofstream(recording, std::ios::app) << "dump\n";
    // The window's own seed and family are in the head; the command line's lose to it.
    const std::string cmd = std::string(BIRDCLAW_BINARY_DIR) +
                            "/birdclaw-headless --seed 1 --script '" + recording.string() +
                            "' > '" + out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    all = readAll(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "replay failed";
    return lastLine(all);
}

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("birdclaw_record_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL holds back a controller's events while no window has the keyboard focus, and
        // the dummy driver's window never gets it.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(RecordReplay, TheDriverEndsWhereTheWindowEnded) {
    const fs::path recording = dir_ / "session.txt";
    std::vector<Feed> feed = {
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
    VirtualPad pad;
    bool plugged = false;
    options.eachFrame = [&](std::uint64_t now) {
        // The controller's Start starts the game from the menu, its A fires, its B cuts.
        if (!plugged) plugged = pad.plug();
        pad.set(SDL_CONTROLLER_BUTTON_START, now >= 2 && now < 4);
        pad.set(SDL_CONTROLLER_BUTTON_A, now >= 40 && now < 42);
        pad.set(SDL_CONTROLLER_BUTTON_B, now >= 44 && now < 46);
        for (; next < feed.size() && feed[next].at <= now; ++next) SDL_PushEvent(&feed[next].event);
        if (!quit && now >= quitAt) {
            pad.unplug();
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            quit = true;
        }
    };
    GameWindow window(std::move(options));
    ASSERT_EQ(window.run(), 0);
    ASSERT_TRUE(quit) << "the window ended before its input did";
    ASSERT_TRUE(plugged) << SDL_GetError();
    const std::string windowDump = window.dumpLine();

    const std::string text = readAll(recording);
    EXPECT_THAT(text, ::testing::StartsWith("# birdclaw "));
    EXPECT_THAT(text, ::testing::HasSubstr("\noptions --seed 11 --cpu "));
    for (const char* input :
         {"\nkey Enter\n", "\nkey Down\n", "\nkey Up\n", "\nmove 400 240\n", "\npress 700 420\n",
          "\nrelease 700 420\n", "\nleave\n", "\nrelease 100 300\n", "\ntick "})
        EXPECT_THAT(text, ::testing::HasSubstr(input));

    std::string replay;
    // Compared whole; a dump is too long to print when they differ.
    EXPECT_TRUE(replayLast(recording, dir_ / "out.txt", replay) == windowDump)
        << "the replay ended elsewhere:\n"
        << replay.substr(0, 2000);
    EXPECT_THAT(windowDump, ::testing::HasSubstr("\"name\":\"Levelis1\"")) << "a level in play";
}

// The boards are a level's length away, too long to wait for in a window: the window's
// input router alone, its ticks counted as the window counts them, and keys through SDL.
TEST_F(RecordReplay, TheKeyboardFocusOnABoardIsRecordedAsTheClicksItSends) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const fs::path recording = dir_ / "board.txt";
    HeadlessOptions how;
    how.seed = 7;
    how.cpu = "x86_64";
    HeadlessServices services(how);
    script::Recorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(recording.string(), {"--seed", "7", "--cpu", "x86_64"}, error))
        << error;
    auto game = std::make_unique<Game>(services.services());
    Stage& stage = game->stage();
    std::vector<Overlay*> overlays;
    auto same = [](double x, double y) { return Point{x, y}; };
    InputRouter router(stage, overlays, InputRouter::Hooks{same, same, [] {}, &recorder});
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            stage.tick();
            recorder.tick();
            router.controls().update();
        }
    };
    auto key = [&](SDL_Keycode k) {
        SDL_Event e = keyDown(k);
        SDL_PushEvent(&e);
        for (SDL_Event got; SDL_PollEvent(&got);) router.handle(got);
    };

    tick(2);
    key(SDLK_RETURN);  // the menu starts a game, which runs out with nothing caught
    for (int i = 0; i < 4000 && screenShowing(stage).kind != ScreenKind::GameOver; ++i) tick(1);
    ASSERT_EQ(screenShowing(stage).kind, ScreenKind::GameOver);
    tick(60);  // the board animates in
    key(SDLK_RIGHT);
    key(SDLK_LEFT);
    key(SDLK_SPACE);  // presses Again
    tick(30);
    ASSERT_EQ(screenShowing(stage).kind, ScreenKind::Menu) << "Again went back to the menu";
    key(SDLK_RETURN);
    tick(40);
    recorder.flush();
    const std::string mine = script::jsonLine(
        script::dumpDisplay(stage, {services.services().sound.volume(), services.exited()}));
    SDL_Quit();

    const std::string text = readAll(recording);
    EXPECT_THAT(text, ::testing::HasSubstr("\nclick AppRoot/"));
    std::string replay;
    EXPECT_TRUE(replayLast(recording, dir_ / "out.txt", replay) == mine)
        << "the replay ended elsewhere:\n"
        << text << replay.substr(0, 2000);
}

}  // namespace
}  // namespace bc::desktop
