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
struct Noise {
    std::uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1;
    }
};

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

void addTone(const Tone& t, std::vector<float>& out, int rate, bool wrap) {
    const std::size_t first = std::size_t(std::lround(t.start * rate));
    const std::size_t count = std::size_t(std::lround(t.length * rate));
    if (count == 0) return;
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    if (wrap && out.empty()) return;
    const double to = t.to > 0 ? t.to : t.from;
    const double taper = std::min(kTaper, t.length / 2);
    // Pitch glides by musical steps and the level decays by a constant factor a sample,
    // both kept as running products rather than worked out anew for every sample.
    const double glide = power(to / t.from, 1.0 / double(count));
    const double fall = t.decay > 0 ? exponential(-1.0 / (t.decay * rate)) : 1.0;
    const double twinRatio = power(2.0, t.detune / 1200);
    const double vibratoDepth = t.vibrato / 1200 * std::log(2.0);
    const std::size_t attackEnd = std::size_t(t.attack * rate);
    const double step = 1.0 / rate;  // seconds a sample: multiplied by, not divided by
    const double twinStep = twinRatio * step;
    double f = t.from, decayLevel = 1;
    double phase = 0, twin = 0.25;
    Noise noise;
    double held = 0;
    // Where the sample lands, stepped rather than divided for: a loop's wrap is one compare.
    std::size_t at = wrap ? first % out.size() : first;
    for (std::size_t i = 0; i < count; ++i, ++at) {
        const double s = double(i) * step;
        double fi = f;
        if (t.vibrato > 0) fi *= exponential(vibratoDepth * std::sin(2 * kPi * kVibratoHz * s));
        f *= glide;
        double v;
        if (t.wave == Wave::Noise) {
            // Noise held for a period of its "pitch", which colours it.
            const double before = phase;
            phase += fi * step;
            if (i == 0 || std::floor(phase) != std::floor(before)) held = noise.next();
            v = held;
        } else {
            phase += fi * step;  // under a period a sample, so it stays below 1
            if (phase >= 1) phase -= 1;
            v = waveAt(t.wave, phase);
            if (t.detune != 0) {
                twin += fi * twinStep;
                if (twin >= 1) twin -= 1;
                v = 0.6 * (v + waveAt(t.wave, twin));
            }
        }
        double env = i < attackEnd ? double(i) / double(attackEnd) : 1.0;
        if (i >= attackEnd) decayLevel *= fall;
        env *= decayLevel;
        const double left = t.length - s;
        if (left < taper) env *= 0.5 - 0.5 * std::cos(kPi * left / taper);
        if (at == out.size()) at = 0;
        out[at] += float(v * env * t.gain);
    }
}

}  // namespace bc::sound
