#pragma once
// The window's icon for the title bar and the task switcher: the application's icon,
// drawn at start from the art library the game already holds.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/symbol.h"

namespace bc::desktop {

inline constexpr int kWindowIconSize = 64;

// The icon as size×size pixels of SDL's ARGB8888 with straight (not premultiplied) alpha,
// row after row; empty when it cannot be drawn.
std::vector<std::uint32_t> appIconPixels(const SymbolLibrary& art, int size);

// cairo's premultiplied ARGB pixel with its colour divided by its alpha, as SDL wants it.
std::uint32_t straightAlpha(std::uint32_t premultiplied);

// Gives the window its icon; a window without one is left as it is.
void setWindowIcon(SDL_Window* window, const SymbolLibrary& art);

}  // namespace bc::desktop
