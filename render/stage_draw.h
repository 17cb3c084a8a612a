#pragma once
// Walks the display tree into a draw list: shown clips only, back to front, each clip's
// shapes of its current frame under its text and its children.
#include "render/draw_list.h"
#include "render/motion.h"

namespace bc {

class Stage;

// With a smoother, transforms are drawn a fraction t of the way from the captured tick to
// the current one; without, as they stand. Given the list drawn last from the same stage
// (whose art outlives both), the clips drawn as they were there have their commands copied
// from it, and the damage between the two lists need not compare those.
void drawStage(const Stage& stage, DrawList& out, const MotionSmoother* motion = nullptr,
               double t = 1, const DrawList* previous = nullptr);

}  // namespace bc
