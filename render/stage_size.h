#pragma once

namespace bc {

// The stage in pixels at scale 1: what a PNG of the display holds.
inline constexpr int kDrawWidth = 800;
inline constexpr int kDrawHeight = 480;

}  // namespace bc
