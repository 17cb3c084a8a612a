// The keys the game hears from the keyboard, and those the window keeps for itself.
#include "app/desktop/keys.h"

#include <gtest/gtest.h>

namespace bc::desktop {
namespace {

struct KeyCase {
    SDL_Keycode sdl;
    Uint16 mod;
    bool heard;
    Key key;
    bool fullscreen;
};

TEST(Keys, EachKeyGoesToTheGameOrTheWindowOrNowhere) {
    const KeyCase cases[] = {
        {SDLK_RETURN, KMOD_NONE, true, Key::Enter, false},
        {SDLK_KP_ENTER, KMOD_NONE, true, Key::Enter, false},
        {SDLK_UP, KMOD_NONE, true, Key::Up, false},
        {SDLK_DOWN, KMOD_NONE, true, Key::Down, false},
        {SDLK_LEFT, KMOD_NONE, true, Key::Left, false},
        {SDLK_RIGHT, KMOD_NONE, true, Key::Right, false},
        {SDLK_ESCAPE, KMOD_NONE, true, Key::Back, false},
        {SDLK_AC_BACK, KMOD_NONE, true, Key::Back, false},
        {SDLK_F11, KMOD_NONE, false, Key::Char, true},
        {SDLK_RETURN, KMOD_LALT, false, Key::Char, true},
        {SDLK_a, KMOD_NONE, false, Key::Char, false},
        {SDLK_SPACE, KMOD_NONE, false, Key::Char, false},
    };
    for (const KeyCase& c : cases) {
        std::optional<KeyEvent> k = gameKey(c.sdl, c.mod);
        EXPECT_EQ(k.has_value(), c.heard) << SDL_GetKeyName(c.sdl);
        if (k && c.heard) {
            EXPECT_EQ(k->key, c.key) << SDL_GetKeyName(c.sdl);
        }
        EXPECT_EQ(isFullscreenKey(c.sdl, c.mod), c.fullscreen) << SDL_GetKeyName(c.sdl);
    }
}

}  // namespace
}  // namespace bc::desktop
