/*
 * Turns successive stick positions into single presses by remembering the held direction between
 * calls.
 */
#include "app/controls/stick.h"

#include <cmath>

namespace bc::controls {

std::optional<Input> Stick::move(double x, double y) {
    const bool across = std::fabs(x) >= std::fabs(y);
    const double far = across ? std::fabs(x) : std::fabs(y);
    if (held_) {
        const double along =
            (*held_ == Input::Left || *held_ == Input::Right) ? std::fabs(x) : std::fabs(y);
        // With Right held, (0.5, 0.9) gives nothing; (0.2, 0.7) releases it and presses Down in
        // the same call.
        if (along > kRelease) return std::nullopt;
        held_.reset();
    }
    if (far < kPress) return std::nullopt;
    held_ = across ? (x < 0 ? Input::Left : Input::Right) : (y < 0 ? Input::Up : Input::Down);
    return held_;
}

}  // namespace bc::controls
