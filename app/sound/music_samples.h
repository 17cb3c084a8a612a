#pragma once
// A music loop's samples as the mixer plays them: 16 bits, half the memory of the floats they
// are made as. Under the cues the music plays at most at Mixer::kMusicLevel, so the
// rounding stays below a fifth of a step of a 16-bit device.
#include <cstdint>
#include <vector>

namespace bc::sound {

using MusicSamples = std::vector<std::int16_t>;

inline constexpr float kMusicSampleScale = 32767;  // the sample that stands for 1

// Each sample of a loop in -1..1 (as synthesiseMusic makes them) to the nearest step.
MusicSamples packMusic(const std::vector<float>& samples);
std::int16_t packSample(float s);

}  // namespace bc::sound
