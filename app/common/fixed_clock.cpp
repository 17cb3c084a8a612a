#include "app/common/fixed_clock.h"

#include <algorithm>
#include <cmath>

namespace bc {

FixedClock::FixedClock(int ticksPerSecond, int maxCatchUp)
    : ticksPerSecond_(std::max(1, ticksPerSecond)),
      step_(1.0 / ticksPerSecond_),
      maxCatchUp_(std::max(1, maxCatchUp)) {}

void FixedClock::keepToDisplay(int refreshesPerSecond) {
    refreshesPerSecond = std::max(0, refreshesPerSecond);
    if (refreshesPerSecond == refreshes_) return;
    // Another display (or none known): the same point between ticks, on the new grid.
    const double f = fraction();
    refreshes_ = refreshesPerSecond;
    uncounted_ = 0;
    if (refreshes_ > 0) {
        parts_ = std::min<std::int64_t>(std::llround(f * refreshes_), refreshes_ - 1);
    } else {
        pending_ = f * step_;
    }
}

int FixedClock::advance(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    int due = 0;
    if (refreshes_ == 0) {
        pending_ += seconds;
        due = int(std::floor(pending_ / step_));
        pending_ -= due * step_;
        // Rounding must never leave a full step pending.
        if (pending_ >= step_ || pending_ < 0) pending_ = 0;
    } else {
        // The refreshes nearest to the time gone; what is left over stays within half a
        // refresh, so a late frame is balanced by the next one being early.
        const double refreshes = std::floor((uncounted_ + seconds) * refreshes_ + 0.5);
        uncounted_ += seconds - refreshes / refreshes_;
        // A stall of more than the catch-up: the ticks it owes are capped below anyway.
        const double most = double(maxCatchUp_ + 1) * refreshes_ / ticksPerSecond_ + 1;
        if (refreshes > most) uncounted_ = 0;
        parts_ += std::int64_t(std::min(refreshes, most)) * ticksPerSecond_;
        due = int(parts_ / refreshes_);
        parts_ %= refreshes_;
    }
    return std::min(due, maxCatchUp_);
}

double FixedClock::fraction() const {
    return refreshes_ > 0 ? double(parts_) / refreshes_ : pending_ / step_;
}

double FixedClock::secondsToNextTick() const {
    const double left = (1 - fraction()) * step_ - uncounted_;
    return std::max(0.0, left);
}

void FixedClock::reset() {
    pending_ = 0;
    parts_ = 0;
    uncounted_ = 0;
}

}  // namespace bc
