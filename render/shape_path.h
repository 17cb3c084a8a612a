#pragma once
// A shape's outline as moves, lines and cubic curves, the one path form every backend draws,
// added packed as a draw list keeps it (see PackedOps).
#include <cstdint>
#include <vector>

#include "platform/shape.h"

namespace bc {

void appendShapePath(const Shape& s, std::vector<std::uint8_t>& kinds, std::vector<Point>& points);

}  // namespace bc
