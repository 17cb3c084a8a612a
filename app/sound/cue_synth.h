#pragma once
// The game's sounds, made at start-up from a few notes each: no sound files to ship.
#include <string>
#include <string_view>
#include <vector>

namespace bc::sound {

inline constexpr int kSampleRate = 44100;

// Every cue a frame may start.
const std::vector<std::string>& cueNames();

// Mono samples in -1..1 at kSampleRate; empty for a name that is no cue.
std::vector<float> synthesiseCue(std::string_view name);

}  // namespace bc::sound
