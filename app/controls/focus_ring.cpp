#include "app/controls/focus_ring.h"

#include <algorithm>

namespace bc::controls {

namespace {
constexpr double kGap = 5;    // between the button and the ring
constexpr double kWidth = 4;  // of the bright ring
}  // namespace

std::vector<Shape> focusRingShapes(const Box& b) {
    const double x = b.x0 - kGap, y = b.y0 - kGap;
    const double w = b.width() + 2 * kGap, h = b.height() + 2 * kGap;
    const double r = std::min(14.0, std::min(w, h) / 2);
    return {Shape::roundRect(x, y, w, h, r).stroked(Color::rgb(0x1d2a3a, 0.85f), kWidth + 4),
            Shape::roundRect(x, y, w, h, r).stroked(Color::rgb(0xffd23f), kWidth)};
}

}  // namespace bc::controls
