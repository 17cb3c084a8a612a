/*
 * Turns float samples into 16-bit steps, clamping before rounding so that 1.5 becomes 32767
 * instead of overflowing; 0.5 becomes 16384.
 */
#include "app/sound/music_samples.h"

#include <algorithm>
#include <cmath>

namespace bc::sound {

std::int16_t packSample(float s) {
    return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * kMusicSampleScale));
}

MusicSamples packMusic(const std::vector<float>& samples) {
    MusicSamples packed(samples.size());
    std::transform(samples.begin(), samples.end(), packed.begin(), packSample);
    return packed;
}

}  // namespace bc::sound
