#pragma once
// Which keyboard keys the game hears, and which belong to the window.
#include <SDL.h>

#include <optional>

#include "app/controls/input.h"

namespace bc::desktop {

// Enter, the arrows, Space, Tab (Shift+Tab goes back), and Escape or the Android back
// key as Back; nothing else.
std::optional<controls::Input> keyInput(SDL_Keycode key, Uint16 modifiers);
// F11, or Alt+Enter.
bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers);

}  // namespace bc::desktop
