#include "app/desktop/frame_timing.h"

#include <algorithm>

namespace bc::desktop {

int FrameTiming::begin(double now, int refreshesPerSecond, bool away) {
    if (refreshesPerSecond > 0) period_ = 1.0 / refreshesPerSecond;
    // The first frame of a run, or late by more than the loop allowed: it starts anew.
    if (due_ < 0 || now > due_) due_ = now;
    const double elapsed = lastDue_ < 0 ? 0 : due_ - lastDue_;
    lastDue_ = due_;
    if (away) {
        clock_.reset();
        return 0;
    }
    clock_.keepToDisplay(refreshesPerSecond);
    return clock_.advance(elapsed);
}

double FrameTiming::beforeShowing(double now) {
    const double wait = due_ - now;
    due_ += period_;
    return std::max(0.0, wait);
}

double FrameTiming::idle(bool paused) const { return paused ? 0.05 : clock_.secondsToNextTick(); }

}  // namespace bc::desktop
