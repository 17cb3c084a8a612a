#pragma once
// When the window's frames are shown and how far each moves the game. A frame is due a
// refresh after the last one shown (or at once where that time has passed), whenever the
// loop woke to make it, and the game's clock counts the time from one frame's showing to
// the next. Showing may wait for the display's refresh too, or (without a graphics card)
// not at all: either way every frame moves the game by the time it stays on screen, in
// whole refreshes, so its in-between poses come back.
#include "app/common/fixed_clock.h"

namespace bc::desktop {

class FrameTiming {
public:
    explicit FrameTiming(int ticksPerSecond) : clock_(ticksPerSecond) {}

    // At the top of the loop, `now`: the ticks due by the time the frame made now shows.
    // While the window is away nothing is owed.
    int begin(double now, int refreshesPerSecond, bool away);
    // How far the game stands between its last tick and the next, for drawing.
    double fraction() const { return clock_.fraction(); }
    // The frame changed: how long to wait, from `now`, before showing it. It counts as shown.
    double beforeShowing(double now);
    // Nothing changed: how long to sleep before looking again, at most.
    double idle(bool paused) const;

private:
    FixedClock clock_;
    double period_ = 1.0 / 60;
    double due_ = -1;      // when the frame being made is to show
    double lastDue_ = -1;  // the one before it
};

}  // namespace bc::desktop
