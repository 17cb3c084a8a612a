// The keys the game hears from the keyboard, and those the window keeps for itself.
#include "app/desktop/keys.h"

#include <gtest/gtest.h>

namespace bc::desktop {
namespace {

using controls::Input;

// Puts two questions to each key with its modifiers: which input the game hears, and whether the
// window takes it for fullscreen. A modifier can change the answer: Tab turns from next to
// previous with Shift, and Enter leaves the game for the window with Alt.
struct KeyCase {
    SDL_Keycode sdl;
    Uint16 mod;
    std::optional<Input> heard;
    bool fullscreen;
};

TEST(Keys, EachKeyGoesToTheGameOrTheWindowOrNowhere) {
    const KeyCase cases[] = {
        {SDLK_RETURN, KMOD_NONE, Input::Enter, false},
        {SDLK_KP_ENTER, KMOD_NONE, Input::Enter, false},
        {SDLK_UP, KMOD_NONE, Input::Up, false},
        {SDLK_DOWN, KMOD_NONE, Input::Down, false},
        {SDLK_LEFT, KMOD_NONE, Input::Left, false},
        {SDLK_RIGHT, KMOD_NONE, Input::Right, false},
        {SDLK_SPACE, KMOD_NONE, Input::Confirm, false},
        {SDLK_TAB, KMOD_NONE, Input::Next, false},
        {SDLK_TAB, KMOD_LSHIFT, Input::Previous, false},
        {SDLK_ESCAPE, KMOD_NONE, Input::Back, false},
        {SDLK_AC_BACK, KMOD_NONE, Input::Back, false},
        {SDLK_F11, KMOD_NONE, std::nullopt, true},
        {SDLK_RETURN, KMOD_LALT, std::nullopt, true},
        {SDLK_a, KMOD_NONE, std::nullopt, false},
    };
    for (const KeyCase& c : cases) {
        // Both are checked for every row, so a fullscreen key that the game also heard would fail;
        // the key's name in the message tells the row.
        EXPECT_EQ(keyInput(c.sdl, c.mod), c.heard) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(isFullscreenKey(c.sdl, c.mod), c.fullscreen) << SDL_GetKeyName(c.sdl);
    }
}

}  // namespace
}  // namespace bc::desktop
