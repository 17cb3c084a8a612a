/*
 * Turns real time into whole ticks, carrying the remainder into the next call.
 */
#include "app/desktop/fixed_clock.h"

#include <algorithm>
#include <cmath>

namespace bc::desktop {

FixedClock::FixedClock(double ticksPerSecond, int maxCatchUp)
    : step_(1.0 / ticksPerSecond), maxCatchUp_(std::max(1, maxCatchUp)) {}

int FixedClock::advance(double seconds) {
    if (seconds > 0) pending_ += seconds;
    int due = int(std::floor(pending_ / step_));
    pending_ -= due * step_;
    // pending_ already lost all due steps, so with a cap of 5, 8 due return 5 and drop 3.
    if (due > maxCatchUp_) due = maxCatchUp_;
    // Rounding must never leave a full step pending.
    if (pending_ >= step_ || pending_ < 0) pending_ = 0;
    return due;
}

}  // namespace bc::desktop
