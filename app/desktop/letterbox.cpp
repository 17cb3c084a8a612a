/*
 * Fits the stage's shape into an output of any size and maps output points back onto the stage.
 * The rectangle that fit computes is what the scale and the way back are worked out from.
 */
#include "app/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

#include "render/stage_size.h"

namespace bc::desktop {

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    // The tighter side decides: an 800×480 stage in 1000×480 has ratios 1.25 and 1, so it stays
    // 800 wide with x = 100.
    double s = std::min(double(outputWidth) / kDrawWidth, double(outputHeight) / kDrawHeight);
    Letterbox b;
    b.w = std::clamp(int(std::lround(kDrawWidth * s)), 1, outputWidth);
    b.h = std::clamp(int(std::lround(kDrawHeight * s)), 1, outputHeight);
    b.x = (outputWidth - b.w) / 2;
    b.y = (outputHeight - b.h) / 2;
    return b;
}

double Letterbox::scale() const { return double(w) / kDrawWidth; }

Point Letterbox::toStage(double outputX, double outputY) const {
    // Points on the bars fall outside the stage, even below zero; w and h must not be 0, which fit
    // ensures.
    return {(outputX - x) * kDrawWidth / w, (outputY - y) * kDrawHeight / h};
}

}  // namespace bc::desktop
