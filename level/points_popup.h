#pragma once
// Look only: what a catch earned, shown where it arrived. The pop-up is an unnamed clip of
// the level that no rule looks at; it rises and fades by itself and goes with the level.
// Points also light up the points panel. Both lie inside the level's own box, so the
// level's bounds stay as they were.
#include "platform/clip_ref.h"
#include "platform/geometry.h"

namespace bc {

// points 0 shows a catch worth nothing.
void showPoints(const ClipRef& level, Point stagePoint, int points);

}  // namespace bc
