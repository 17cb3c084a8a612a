#pragma once
// The look of the keyboard focus: a bright rounded ring with a dark edge around the
// focused button, readable on the light and the dark screens alike.
#include <vector>

#include "platform/geometry.h"
#include "platform/shape.h"

namespace bc::controls {

// In stage coordinates, around `button` (its box on the stage).
std::vector<Shape> focusRingShapes(const Box& button);

}  // namespace bc::controls
