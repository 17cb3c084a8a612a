// The window without a graphics card (SDL's dummy driver has none): the canvas is drawn in
// the window's own pixels, and those must be the pixels a canvas in memory of its own
// draws from the same frames, with black bars around them, through changing frames and
// changes of the window's size.
#include "app/desktop/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/script/session.h"
#include "render/stage_draw.h"

namespace bc::desktop {
namespace {

class WindowSurface : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(window_.open("test", error)) << error;
        HeadlessOptions options;
        options.seed = 7;
        session_ = std::make_unique<HeadlessSession>(options);
        session_->runScript("tick 24\nclick AppRoot/menustart/go\ntick 48\nkey Down\n");
    }
    void TearDown() override { SDL_Quit(); }

    // Draws the next frame in the window and, apart, in a canvas of its own memory; every
    // pixel of the window is then checked.
    void frameMatches(const char* what) {
        session_->runScript("tick 3\n");
        DrawList list;
        drawStage(session_->stage(), list);
        window_.prepare(canvas_);
        std::optional<PixelRect> changed = canvas_.update(list);
        ASSERT_TRUE(window_.present(canvas_, changed)) << what;

        Letterbox box = window_.letterbox();
        ASSERT_TRUE(own_.resize(box.w, box.h));
        own_.update(list);
        const CairoCanvas& own = own_;
        SDL_Surface* screen = SDL_GetWindowSurface(SDL_GetWindowFromID(window_.id()));
        ASSERT_NE(screen, nullptr);
        int wrong = 0, wrongBars = 0;
        for (int y = 0; y < screen->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(screen->pixels) + y * screen->pitch);
            for (int x = 0; x < screen->w; ++x) {
                const std::uint32_t shown = row[x] & 0xffffffu;
                if (x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h) {
                    wrongBars += shown != 0;
                    continue;
                }
                std::uint32_t drawn;
                std::memcpy(&drawn, own.pixels() + (y - box.y) * own.stride() + 4 * (x - box.x), 4);
                wrong += shown != (drawn & 0xffffffu);
            }
        }
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_EQ(wrongBars, 0) << what << ": the bars are black";
    }

    SdlWindow window_;
    CairoCanvas canvas_;
    CairoCanvas own_;
    std::unique_ptr<HeadlessSession> session_;
};

TEST_F(WindowSurface, ShowsWhatTheCanvasDrawsAcrossFramesAndSizes) {
    frameMatches("the first frame");
    frameMatches("a frame that redraws only what moved");
    struct Size {
        int w, h;
    };
    SDL_Window* sdl = SDL_GetWindowFromID(window_.id());
    for (Size s : {Size{1000, 480}, Size{800, 640}, Size{400, 240}}) {
        SDL_SetWindowSize(sdl, s.w, s.h);
        SDL_PumpEvents();
        // The window's canvas is drawn afresh in its new pixels; so is the other.
        own_.invalidate();
        const std::string what = std::to_string(s.w) + "x" + std::to_string(s.h);
        frameMatches(what.c_str());
        frameMatches((what + ", the next frame").c_str());
    }
}

}  // namespace
}  // namespace bc::desktop
