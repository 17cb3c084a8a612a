#pragma once
// Walks the display tree into a draw list: shown clips only, back to front, each clip's
// shapes of its current frame under its text and its children.
#include "render/draw_list.h"
#include "render/motion.h"

namespace bc {

class Stage;

// With a smoother, transforms are drawn a fraction t of the way from the captured tick to
// the current one; without, as they stand.
void drawStage(const Stage& stage, DrawList& out, const MotionSmoother* motion = nullptr,
               double t = 1);

}  // namespace bc
