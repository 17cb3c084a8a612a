/*
 * Turns SDL key codes into the game's inputs, and sets apart the keys that work the window. Both
 * functions depend only on the key and modifiers passed in, and the translator asks the fullscreen
 * test first.
 */
#include "app/desktop/keys.h"

namespace bc::desktop {

using controls::Input;

bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (modifiers & KMOD_ALT));
}

std::optional<Input> keyInput(SDL_Keycode key, Uint16 modifiers) {
    // Must come before the switch: Alt+Enter would otherwise match SDLK_RETURN and reach the game
    // as Enter too.
    if (isFullscreenKey(key, modifiers)) return std::nullopt;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Input::Enter;
        case SDLK_UP:
            return Input::Up;
        case SDLK_DOWN:
            return Input::Down;
        case SDLK_LEFT:
            return Input::Left;
        case SDLK_RIGHT:
            return Input::Right;
        case SDLK_SPACE:
            return Input::Confirm;
        case SDLK_TAB:
            // KMOD_SHIFT covers both Shift keys, so either one turns Tab round.
            return (modifiers & KMOD_SHIFT) ? Input::Previous : Input::Next;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Input::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace bc::desktop
