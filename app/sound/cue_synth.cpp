#include "app/sound/cue_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace bc::sound {

namespace {

enum class Wave { Sine, Triangle, Square, Noise };

struct Note {
    double start;   // seconds
    double length;  // seconds
    double from;    // Hz at the start
    double to;      // Hz at the end (a glide)
    Wave wave;
    double gain;
};

struct Cue {
    const char* name;
    std::vector<Note> notes;
};

const std::vector<Cue>& cues() {
    using W = Wave;
    static const std::vector<Cue> all = {
        // A coin: two bright bell-like notes, the second held.
        {"gold", {{0, 0.09, 988, 988, W::Square, 0.18}, {0.08, 0.4, 1319, 1319, W::Sine, 0.5}}},
        // Points: a quick rising arpeggio.
        {"points",
         {{0, 0.08, 523, 523, W::Triangle, 0.5},
          {0.07, 0.08, 659, 659, W::Triangle, 0.5},
          {0.14, 0.22, 784, 784, W::Triangle, 0.55}}},
        // More time: tick, tock, then a chime.
        {"time",
         {{0, 0.04, 1800, 1800, W::Square, 0.2},
          {0.12, 0.04, 1300, 1300, W::Square, 0.2},
          {0.24, 0.35, 1047, 1568, W::Sine, 0.45}}},
        // Strength: a rising power-up sweep.
        {"strength",
         {{0, 0.35, 220, 880, W::Square, 0.16}, {0, 0.35, 330, 1320, W::Triangle, 0.3}}},
        // Scissors: two sharp snips.
        {"scissors",
         {{0, 0.05, 4000, 2500, W::Noise, 0.45},
          {0.02, 0.03, 2600, 2600, W::Square, 0.12},
          {0.13, 0.05, 4000, 2500, W::Noise, 0.45},
          {0.15, 0.03, 2600, 2600, W::Square, 0.12}}},
        // Fire: the tongs shoot down.
        {"fire", {{0, 0.22, 900, 160, W::Triangle, 0.5}, {0, 0.1, 3000, 800, W::Noise, 0.12}}},
        // Reel: a ratchet turning.
        {"reel",
         {{0.00, 0.025, 1600, 1400, W::Square, 0.3},
          {0.07, 0.025, 1600, 1400, W::Square, 0.3},
          {0.14, 0.025, 1600, 1400, W::Square, 0.3},
          {0.21, 0.025, 1600, 1400, W::Square, 0.3},
          {0.28, 0.025, 1600, 1400, W::Square, 0.3}}},
        // Click: a short soft blip.
        {"click", {{0, 0.05, 1200, 900, W::Triangle, 0.45}}},
        // Not enough money: a low double buzz going down.
        {"nomoney", {{0, 0.14, 233, 233, W::Square, 0.2}, {0.17, 0.26, 196, 185, W::Square, 0.2}}},
        // Win: a little fanfare.
        {"win",
         {{0, 0.1, 523, 523, W::Square, 0.16},
          {0.1, 0.1, 659, 659, W::Square, 0.16},
          {0.2, 0.1, 784, 784, W::Square, 0.16},
          {0.3, 0.45, 1047, 1047, W::Triangle, 0.5}}},
        // Lose: a sad slide down.
        {"lose",
         {{0, 0.22, 392, 392, W::Triangle, 0.5},
          {0.22, 0.22, 370, 370, W::Triangle, 0.5},
          {0.44, 0.22, 349, 349, W::Triangle, 0.5},
          {0.66, 0.6, 330, 262, W::Triangle, 0.5}}},
    };
    return all;
}

double wave(Wave w, double phase, std::uint32_t& noise) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(p - 0.5);
        case Wave::Square:
            return p < 0.5 ? 1 : -1;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // same noise every run
            return double(noise >> 8) / double(1u << 23) - 1;
    }
    return 0;
}

void addNote(const Note& n, std::vector<float>& out) {
    std::size_t first = std::size_t(n.start * kSampleRate);
    std::size_t count = std::size_t(n.length * kSampleRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    constexpr double kAttack = 0.004;
    double phase = 0;
    std::uint32_t noise = 12345;
    double held = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / kSampleRate;
        double f = n.from + (n.to - n.from) * (t / n.length);
        phase += f / kSampleRate;
        // Noise is held for a period of its "frequency", which colours it.
        double v;
        if (n.wave == Wave::Noise) {
            if (i == 0 || std::floor(phase) != std::floor(phase - f / kSampleRate))
                held = wave(Wave::Noise, phase, noise);
            v = held;
        } else {
            v = wave(n.wave, phase, noise);
        }
        double rest = 1 - t / n.length;
        double envelope = std::min(1.0, t / kAttack) * rest * rest;
        out[first + i] += float(v * envelope * n.gain);
    }
}

}  // namespace

const std::vector<std::string>& cueNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Cue& c : cues()) v.emplace_back(c.name);
        return v;
    }();
    return names;
}

std::vector<float> synthesiseCue(std::string_view name) {
    std::vector<float> out;
    for (const Cue& c : cues()) {
        if (name != c.name) continue;
        for (const Note& n : c.notes) addNote(n, out);
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace bc::sound
