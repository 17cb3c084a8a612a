#pragma once
// A shape's outline as moves, lines and cubic curves, the one path form every backend draws.
#include <vector>

#include "platform/shape.h"

namespace bc {

void appendShapePath(const Shape& s, std::vector<PathOp>& out);

}  // namespace bc
