#pragma once
// Whole pixels of a canvas, as every backend redraws them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/geometry.h"

namespace bc {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The whole pixels around a stage box on a width x height canvas drawn at the scale, one
// more all round for the antialiased edge; none off the canvas.
inline std::optional<PixelRect> pixelsAround(const Box& b, double scaleX, double scaleY, int width,
                                             int height) {
    const int x0 = std::max(0, int(std::floor(b.x0 * scaleX)) - 1);
    const int y0 = std::max(0, int(std::floor(b.y0 * scaleY)) - 1);
    const int x1 = std::min(width, int(std::ceil(b.x1 * scaleX)) + 1);
    const int y1 = std::min(height, int(std::ceil(b.y1 * scaleY)) + 1);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bc
