#pragma once
// Where a pointer that has left the stage goes: far off it, so it is over no clip. The
// window sends a mouse that leaves it there, and `leave` does the same.
#include "platform/geometry.h"

namespace bc::script {

inline constexpr Point kPointerGone{-10000, -10000};

inline bool isPointerGone(Point p) { return p.x == kPointerGone.x && p.y == kPointerGone.y; }

}  // namespace bc::script
