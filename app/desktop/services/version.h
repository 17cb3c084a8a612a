#pragma once
// The version the desktop game reports; the build may pass the project's own.

namespace bc::desktop {

#ifdef BIRDCLAW_VERSION
inline constexpr const char* kVersion = BIRDCLAW_VERSION;
#else
inline constexpr const char* kVersion = "1.0.0";
#endif

}  // namespace bc::desktop
