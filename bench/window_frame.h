#pragma once
// One frame of the window at 60 a second, for the drawing benchmarks: a tick every two or
// three frames, and the in-between positions drawn into list. The window's clock puts a
// frame at any fraction of a tick, never twice at the same: the steps here wander around
// 24/60 as its do (seeded, so that every run draws the same frames).
#include <random>

#include "app/script/session.h"
#include "render/motion.h"
#include "render/stage_draw.h"

namespace bc::bench {

struct WindowFrames {
    MotionSmoother motion;
    double fraction = 0;
    std::mt19937 jitter{24};

    void next(HeadlessSession& session, DrawList& list) {
        fraction += std::uniform_real_distribution<double>(0.3, 0.5)(jitter);
        if (fraction >= 1) {
            fraction -= 1;
            motion.capture(session.stage());
            session.stage().tick();
        }
        drawStage(session.stage(), list, &motion, fraction);
    }
};

}  // namespace bc::bench
