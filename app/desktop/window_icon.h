#pragma once
// The window's icon for the title bar and the task switcher: the application's icon,
// drawn from the game's art at start.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace bc::desktop {

inline constexpr int kWindowIconSize = 64;

// The icon as size×size pixels of SDL's ARGB8888 with straight (not premultiplied) alpha,
// row after row; empty when it cannot be drawn.
std::vector<std::uint32_t> appIconPixels(int size);

// cairo's premultiplied ARGB pixel with its colour divided by its alpha, as SDL wants it.
std::uint32_t straightAlpha(std::uint32_t premultiplied);

// Gives the window its icon; a window without one is left as it is.
void setWindowIcon(SDL_Window* window);

}  // namespace bc::desktop
