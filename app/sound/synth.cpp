#include "app/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/sound/maths.h"
#include "platform/geometry.h"

namespace bc::sound {

namespace {

constexpr double kTaper = 0.02;  // seconds of fade at the end: no click when a tone stops
constexpr double kVibratoHz = 5.5;

// The same noise every run, so every build sounds alike.
double nextNoise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 23) - 1;
}

// p is the phase within a period, from 0 to 1.
double waveAt(Wave w, double p) {
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(p - 0.5);
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;  // as loud to the ear as the others
        case Wave::Saw:
            return 0.8 * (2 * p - 1);
        case Wave::Noise:
            return 0;
    }
    return 0;
}

}  // namespace

ToneVoice::ToneVoice(const Tone& t, int rate)
    : t_(t),
      first_(std::size_t(std::lround(t.start * rate))),
      count_(std::size_t(std::lround(t.length * rate))),
      attackEnd_(std::size_t(t.attack * rate)),
      f_(t.from) {
    const double to = t.to > 0 ? t.to : t.from;
    taper_ = std::min(kTaper, t.length / 2);
    // Pitch glides by musical steps and the level decays by a constant factor a sample,
    // both kept as running products rather than worked out anew for every sample.
    glide_ = count_ ? power(to / t.from, 1.0 / double(count_)) : 1.0;
    fall_ = t.decay > 0 ? exponential(-1.0 / (t.decay * rate)) : 1.0;
    vibratoDepth_ = t.vibrato / 1200 * std::log(2.0);
    step_ = 1.0 / rate;  // seconds a sample: multiplied by, not divided by
    twinStep_ = power(2.0, t.detune / 1200) * step_;  // the twin's pitch ratio, a sample
}

template <bool kAdd>
void ToneVoice::run(float* out, std::size_t n) {
    const Tone& t = t_;
    n = std::min(n, left());
    for (std::size_t k = 0; k < n; ++k, ++i_) {
        const std::size_t i = i_;
        const double s = double(i) * step_;
        double fi = f_;
        if (t.vibrato > 0) fi *= exponential(vibratoDepth_ * std::sin(2 * kPi * kVibratoHz * s));
        f_ *= glide_;
        double v = 0;
        if (t.wave == Wave::Noise) {
            // Noise held for a period of its "pitch", which colours it.
            const double before = phase_;
            phase_ += fi * step_;
            if (i == 0 || std::floor(phase_) != std::floor(before)) held_ = nextNoise(noise_);
            v = held_;
        } else {
            phase_ += fi * step_;  // under a period a sample, so it stays below 1
            if (phase_ >= 1) phase_ -= 1;
            if (t.detune != 0) {
                twin_ += fi * twinStep_;
                if (twin_ >= 1) twin_ -= 1;
            }
            if (kAdd) {
                v = waveAt(t.wave, phase_);
                if (t.detune != 0) v = 0.6 * (v + waveAt(t.wave, twin_));
            }
        }
        if (i >= attackEnd_) decayLevel_ *= fall_;
        if (!kAdd) continue;
        double env = i < attackEnd_ ? double(i) / double(attackEnd_) : 1.0;
        env *= decayLevel_;
        const double left = t.length - s;
        if (left < taper_) env *= 0.5 - 0.5 * std::cos(kPi * left / taper_);
        out[k] += float(v * env * t.gain);
    }
}

void ToneVoice::add(float* out, std::size_t n) { run<true>(out, n); }
void ToneVoice::skip(std::size_t n) { run<false>(nullptr, n); }

void addTone(const Tone& t, std::vector<float>& out, int rate, bool wrap) {
    ToneVoice voice(t, rate);
    const std::size_t first = voice.first(), count = voice.length();
    if (count == 0) return;
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    if (wrap && out.empty()) return;
    // A loop's tone that runs past its end goes on from its start, as often as it must.
    std::size_t at = wrap ? first % out.size() : first;
    while (voice.left() > 0) {
        const std::size_t n = std::min(voice.left(), out.size() - at);
        voice.add(out.data() + at, n);
        at = 0;
    }
}

}  // namespace bc::sound
