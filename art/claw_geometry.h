#pragma once
// Where the claw machine stands and how big its parts are. The body must stay clear of the
// tongs hanging at rest at any swing angle, so it fits inside a radius of about 70 around
// the pivot, while the tongs at rest start 100 below it.

namespace bc::art::claw {

inline constexpr double kPivotX = 400;  // the rope's pivot, in stage pixels
inline constexpr double kPivotY = 62;
inline constexpr double kRestLength = 100;

// The body, around the pivot.
inline constexpr double kBodyHalfWidth = 54;
inline constexpr double kBodyTop = -56;
inline constexpr double kBodyBottom = 33;

// The tongs hang below the rope's end only, so their box starts at the rope's end.
inline constexpr double kJawTipX = 11;
inline constexpr double kJawTipY = 27;

// The scissors cut the rope just under the body.
inline constexpr double kCutAt = 48;

inline constexpr int kClawFrames = 16;  // rest, going out, then the reeling animation
inline constexpr int kScissorFrames = 11;

}  // namespace bc::art::claw
