#pragma once
// One frame of the window at 60 a second, for the drawing benchmarks: a tick every two or
// three frames, and the in-between positions drawn into list.
#include "app/script/session.h"
#include "render/motion.h"
#include "render/stage_draw.h"

namespace bc::bench {

struct WindowFrames {
    MotionSmoother motion;
    double fraction = 0;

    void next(HeadlessSession& session, DrawList& list) {
        fraction += 24.0 / 60;
        if (fraction >= 1) {
            fraction -= 1;
            motion.capture(session.stage());
            session.stage().tick();
        }
        drawStage(session.stage(), list, &motion, fraction);
    }
};

}  // namespace bc::bench
