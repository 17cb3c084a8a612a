#pragma once
// One frame of the window at 60 a second, for the drawing benchmarks. The window's clock is
// fed the times between frames as the window's loop measures them, each frame waking up to
// two milliseconds either side of its refresh (seeded, so that every run draws the same
// frames); it ticks the stage every two or three frames, and the in-between positions are
// drawn into list.
#include <random>

#include "app/common/fixed_clock.h"
#include "app/common/game.h"
#include "app/script/session.h"
#include "render/motion.h"
#include "render/stage_draw.h"

namespace bc::bench {

struct WindowFrames {
    static constexpr int kRefreshes = 60;
    MotionSmoother motion;
    FixedClock clock{kTicksPerSecond};
    std::mt19937 jitter{24};
    double late = 0;  // how late the loop woke for the last frame

    WindowFrames() { clock.keepToDisplay(kRefreshes); }

    void next(HeadlessSession& session, DrawList& list, const DrawList* previous = nullptr) {
        const double before = late;
        late = std::uniform_real_distribution<double>(-0.002, 0.002)(jitter);
        for (int due = clock.advance(1.0 / kRefreshes + late - before); due > 0; --due) {
            motion.capture(session.stage());
            session.stage().tick();
        }
        drawStage(session.stage(), list, &motion, clock.fraction(), previous);
    }
};

}  // namespace bc::bench
