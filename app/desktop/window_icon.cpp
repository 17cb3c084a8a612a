/*
 * Draws the application's icon with cairo and hands it to SDL as the window's icon. The pixels go
 * through straightAlpha one by one, because cairo stores colour already multiplied by alpha.
 */
#include "app/desktop/window_icon.h"

#include <algorithm>
#include <cstddef>

#include "app/icon/app_icon_draw.h"

namespace bc::desktop {

// Alpha 0 returns early and so avoids a division by zero. Half the alpha is added to round:
// 0x80400000 has a = 128 and red 64, so (64 * 255 + 64) / 128 = 128 and the result is 0x80800000.
// The cap at 255 keeps a colour larger than its alpha from spilling into the next channel.
std::uint32_t straightAlpha(std::uint32_t premultiplied) {
    const std::uint32_t a = premultiplied >> 24;
    if (a == 0) return 0;
    if (a == 255) return premultiplied;
    auto channel = [&](int shift) {
        const std::uint32_t c = (premultiplied >> shift) & 0xff;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

std::vector<std::uint32_t> appIconPixels(const SymbolLibrary& art, int size) {
    cairo_surface_t* surface = drawAppIcon(art, size);
    if (!surface) return {};
    std::vector<std::uint32_t> pixels(std::size_t(size) * std::size_t(size));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y) {
        // Rows are found by the stride in bytes, which may exceed size * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < size; ++x) pixels[std::size_t(y * size + x)] = straightAlpha(row[x]);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

void setWindowIcon(SDL_Window* window, const SymbolLibrary& art) {
    std::vector<std::uint32_t> pixels = appIconPixels(art, kWindowIconSize);
    if (pixels.empty()) return;
    // The surface borrows the vector's memory, so pixels must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), kWindowIconSize, kWindowIconSize, 32,
        kWindowIconSize * int(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace bc::desktop
