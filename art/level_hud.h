#pragma once
// Where the level's heads-up display stands, for the level layouts and the cue pop-ups.
#include "platform/geometry.h"

namespace bc::art::hud {

// Left of the level badge: the points and the goal.
inline constexpr Box kLeftPanel{6, 4, 246, 62};
// Between the machine and the sound button: the time and the scissors owned.
inline constexpr Box kRightPanel{470, 4, 738, 62};

inline constexpr Point kScoreAt{66, 43};
inline constexpr Point kTimeAt{528, 43};
inline constexpr Point kScissorsAt{598, 39};  // the first of five pairs; 27 apart

inline constexpr Point kFireAt{54, 426};
inline constexpr Point kCutAt{746, 426};
inline constexpr double kButtonRadius = 38;

}  // namespace bc::art::hud
