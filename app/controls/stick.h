#pragma once
// An analogue stick read as four directions: a direction is pressed when the stick is
// pushed well over to that side and released once it comes most of the way back, so a
// stick resting a little off centre or wobbling at the edge presses nothing twice.
#include <optional>

#include "app/controls/input.h"

namespace bc::controls {

class Stick {
public:
    static constexpr double kPress = 0.6;  // of full travel
    static constexpr double kRelease = 0.3;

    // The stick's position, each axis -1..1 with y down; the direction newly pushed, if
    // any. Only the axis pushed furthest counts.
    std::optional<Input> move(double x, double y);

private:
    std::optional<Input> held_;
};

}  // namespace bc::controls
