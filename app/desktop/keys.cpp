#include "app/desktop/keys.h"

namespace bc::desktop {

bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (modifiers & KMOD_ALT));
}

std::optional<KeyEvent> gameKey(SDL_Keycode key, Uint16 modifiers) {
    if (isFullscreenKey(key, modifiers)) return std::nullopt;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyEvent{Key::Enter, 0};
        case SDLK_UP:
            return KeyEvent{Key::Up, 0};
        case SDLK_DOWN:
            return KeyEvent{Key::Down, 0};
        case SDLK_LEFT:
            return KeyEvent{Key::Left, 0};
        case SDLK_RIGHT:
            return KeyEvent{Key::Right, 0};
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyEvent{Key::Back, 0};
        default:
            return std::nullopt;
    }
}

}  // namespace bc::desktop
