/*
 * Sums cue voices and music tracks into one block, then scales and limits it. play and setMusic
 * only change what is queued; mix moves everything on, so cues and fades end there. A replaced
 * loop goes to fading_ with its own reader and gain, and sounds on beneath its successor until its
 * gain reaches 0.
 */
#include "app/sound/mixer.h"

#include <algorithm>
#include <cmath>

#include "app/sound/cue_synth.h"
#include "app/sound/music.h"

namespace bc::sound {

namespace {

// Half a loop sample per output sample: positions run 0, 0.5, 1, so every second output is the
// midpoint of two loop samples.
constexpr double kMusicStep = double(kMusicRate) / kSampleRate;
constexpr float kFadeStep = float(1.0 / (Mixer::kFadeSeconds * kSampleRate));
constexpr float kDuckStep = float(1.0 / (0.08 * kSampleRate));  // quick down and up
// Above this the sum is bent smoothly towards 1 rather than cut off.
constexpr float kKnee = 0.9f;

float approach(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}

// Up to 0.9 a sample passes unchanged; 1.2 becomes 0.9 + 0.1 * tanh(3), about 0.9995. The curve
// leaves the knee at slope 1, so no corner is heard there.
float limit(float v) {
    const float a = std::fabs(v);
    if (a <= kKnee) return v;
    const float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    return v < 0 ? -bent : bent;
}

}  // namespace

void Mixer::play(std::vector<float> samples) {
    if (samples.empty()) return;
    if (voices_.size() >= kVoices) {
        auto oldest = std::max_element(
            voices_.begin(), voices_.end(),
            [](const Voice& a, const Voice& b) { return a.position < b.position; });
        voices_.erase(oldest);
    }
    voices_.push_back({std::move(samples), 0});
}

void Mixer::setMusic(const MusicStream* loop) {
    if (loop && loop->empty()) loop = nullptr;
    if (loop == music_.loop) return;
    if (music_.loop) {
        // The gain stays where it had got to, so a loop replaced halfway through its fade in sinks
        // from there without a jump.
        music_.target = 0;
        fading_.push_back(std::move(music_));
    }
    music_ = Track{};
    if (loop) music_ = Track{loop, MusicStream::Reader(*loop), 0, 0, 1.0f};
}

bool Mixer::holds(const MusicStream* loop) const {
    return music_.loop == loop || std::any_of(fading_.begin(), fading_.end(),
                                              [&](const Track& t) { return t.loop == loop; });
}

// The loop read between its samples, and moved on by one output sample.
float Mixer::trackSample(Track& t) {
    const std::uint64_t i = std::uint64_t(t.position);
    const float frac = float(t.position - double(i));
    const float a = t.reader->at(i), b = t.reader->at(i + 1);
    const float v = (a + (b - a) * frac) * (1 / kMusicSampleScale);
    t.position += kMusicStep;
    t.gain = approach(t.gain, t.target, kFadeStep);
    return v * t.gain;
}

void Mixer::mix(float* out, std::size_t frames, float volume) {
    std::fill(out, out + frames, 0.0f);
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Taken before ended voices are erased, so the block in which the last cue ends stays ducked
    // to its end.
    const bool cues = !voices_.empty();
    for (Voice& v : voices_) {
        std::size_t n = std::min(frames, v.samples.size() - v.position);
        const float* src = v.samples.data() + v.position;
        for (std::size_t i = 0; i < n; ++i) out[i] += src[i];
        v.position += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.position >= v.samples.size(); }),
                  voices_.end());
    if (music_.loop || !fading_.empty()) {
        for (std::size_t i = 0; i < frames; ++i) {
            float m = 0;
            if (music_.loop) m += trackSample(music_);
            for (Track& t : fading_) m += trackSample(t);
            duck_ = approach(duck_, cues ? kDucked : 1.0f, kDuckStep);
            out[i] += m * kMusicLevel * duck_;
        }
        // Tracks are dropped only after the block, since the sample loop walks fading_; from here
        // on holds() no longer counts them.
        fading_.erase(std::remove_if(fading_.begin(), fading_.end(),
                                     [](const Track& t) { return t.gain <= 0; }),
                      fading_.end());
    }
    for (std::size_t i = 0; i < frames; ++i) out[i] = limit(out[i] * volume);
}

}  // namespace bc::sound
