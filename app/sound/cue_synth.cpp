#include "app/sound/cue_synth.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/sound/synth.h"

namespace bc::sound {

namespace {

// The loudest a cue gets, leaving the music and a second cue some room.
constexpr float kCuePeak = 0.85f;

// A cue: the tones that make it, each in one line (start, length, pitch from and to, wave,
// gain, attack, decay, detune, vibrato). Kept as data: the browser build would otherwise
// carry the code that builds them.
struct Cue {
    const char* name;
    std::span<const Tone> tones;
};

constexpr Tone tone(double start, double length, double from, double to, Wave w, double gain,
                    double attack = 0.004, double decay = 0, double detune = 0,
                    double vibrato = 0) {
    return {start, length, from, to, w, gain, attack, decay, detune, vibrato};
}

using W = Wave;

// A coin: a bright ping, then a bell with its overtones and a glint of noise.
constexpr Tone kGold[] = {
    tone(0, 0.1, 988, 0, W::Triangle, 0.35, 0.002, 0.05),
    tone(0, 0.1, 1976, 0, W::Sine, 0.12, 0.002, 0.03),
    tone(0.08, 0.5, 1319, 0, W::Sine, 0.5, 0.002, 0.2),
    tone(0.08, 0.45, 2638, 0, W::Sine, 0.16, 0.002, 0.09),
    tone(0.08, 0.3, 3957, 0, W::Sine, 0.07, 0.002, 0.05),
    tone(0.08, 0.12, 9000, 0, W::Noise, 0.06, 0.001, 0.03),
};

// Points: a quick rising arpeggio in thirds, landing on a chord.
constexpr Tone kPoints[] = {
    tone(0, 0.09, 523, 0, W::Triangle, 0.4, 0.003, 0.08, 6),
    tone(0.07, 0.09, 659, 0, W::Triangle, 0.4, 0.003, 0.08, 6),
    tone(0.14, 0.3, 784, 0, W::Triangle, 0.42, 0.003, 0.15, 6),
    tone(0.14, 0.3, 1047, 0, W::Sine, 0.2, 0.003, 0.15),
    tone(0.14, 0.3, 659, 0, W::Sine, 0.15, 0.003, 0.15),
    tone(0, 0.03, 6000, 0, W::Noise, 0.05, 0.001, 0.01),
};

// More time: tick, tock, then a rising chime with its fifth.
constexpr Tone kTime[] = {
    tone(0, 0.05, 1800, 0, W::Square, 0.18, 0.001, 0.015),
    tone(0, 0.02, 7000, 0, W::Noise, 0.08, 0.001, 0.006),
    tone(0.12, 0.05, 1300, 0, W::Square, 0.18, 0.001, 0.015),
    tone(0.12, 0.02, 5000, 0, W::Noise, 0.08, 0.001, 0.006),
    tone(0.24, 0.42, 1047, 1568, W::Sine, 0.42, 0.005, 0.25, 0, 12),
    tone(0.24, 0.42, 1568, 2349, W::Sine, 0.15, 0.005, 0.2),
};

// Strength: a power-up sweep in two voices, then a sparkle.
constexpr Tone kStrength[] = {
    tone(0, 0.38, 220, 880, W::Saw, 0.16, 0.02, 0, 10),
    tone(0, 0.38, 330, 1320, W::Triangle, 0.3, 0.02),
    tone(0, 0.38, 2000, 6000, W::Noise, 0.04, 0.05),
    tone(0.34, 0.3, 1760, 0, W::Sine, 0.25, 0.003, 0.1),
    tone(0.34, 0.3, 2637, 0, W::Sine, 0.1, 0.003, 0.08),
};

// Scissors: two sharp snips, each a hiss and a metal ping.
constexpr Tone kScissors[] = {
    tone(0, 0.06, 5000, 2500, W::Noise, 0.45, 0.001, 0.02),
    tone(0.02, 0.06, 2600, 0, W::Square, 0.12, 0.001, 0.02),
    tone(0.02, 0.1, 5200, 0, W::Sine, 0.1, 0.001, 0.03),
    tone(0.13, 0.06, 5000, 2500, W::Noise, 0.45, 0.001, 0.02),
    tone(0.15, 0.06, 2600, 0, W::Square, 0.12, 0.001, 0.02),
    tone(0.15, 0.12, 5200, 0, W::Sine, 0.1, 0.001, 0.04),
};

// Fire: the tongs shoot down with a whoosh.
constexpr Tone kFire[] = {
    tone(0, 0.24, 900, 160, W::Triangle, 0.45, 0.003, 0.12),
    tone(0, 0.24, 1350, 240, W::Sine, 0.12, 0.003, 0.1),
    tone(0, 0.2, 3000, 700, W::Noise, 0.16, 0.01, 0.08),
};

// Reel: a ratchet turning, each click a tick and a knock.
constexpr Tone kReel[] = {
    tone(0.00, 0.03, 1600, 1400, W::Square, 0.22, 0.001, 0.01),
    tone(0.00, 0.02, 4000, 0, W::Noise, 0.12, 0.001, 0.006),
    tone(0.07, 0.03, 1600, 1400, W::Square, 0.22, 0.001, 0.01),
    tone(0.07, 0.02, 4000, 0, W::Noise, 0.12, 0.001, 0.006),
    tone(0.14, 0.03, 1600, 1400, W::Square, 0.22, 0.001, 0.01),
    tone(0.14, 0.02, 4000, 0, W::Noise, 0.12, 0.001, 0.006),
    tone(0.21, 0.03, 1600, 1400, W::Square, 0.22, 0.001, 0.01),
    tone(0.21, 0.02, 4000, 0, W::Noise, 0.12, 0.001, 0.006),
    tone(0.28, 0.03, 1600, 1400, W::Square, 0.22, 0.001, 0.01),
    tone(0.28, 0.02, 4000, 0, W::Noise, 0.12, 0.001, 0.006),
    tone(0, 0.33, 180, 0, W::Sine, 0.12, 0.01),
};

// Click: a short soft blip.
constexpr Tone kClick[] = {
    tone(0, 0.06, 1200, 900, W::Triangle, 0.4, 0.002, 0.025),
    tone(0, 0.015, 6000, 0, W::Noise, 0.06, 0.001, 0.004),
};

// Not enough money: a low, sour double buzz going down.
constexpr Tone kNoMoney[] = {
    tone(0, 0.15, 233, 0, W::Square, 0.16, 0.01, 0, 35),
    tone(0, 0.15, 277, 0, W::Saw, 0.08, 0.01),
    tone(0.17, 0.28, 196, 185, W::Square, 0.16, 0.01, 0, 35),
    tone(0.17, 0.28, 233, 220, W::Saw, 0.08, 0.01),
};

// Win: a little fanfare in thirds, ending on a full chord with a shimmer.
constexpr Tone kWin[] = {
    tone(0, 0.11, 523, 0, W::Square, 0.13, 0.004, 0.12),
    tone(0, 0.11, 392, 0, W::Triangle, 0.2, 0.004, 0.12),
    tone(0.1, 0.11, 659, 0, W::Square, 0.13, 0.004, 0.12),
    tone(0.1, 0.11, 523, 0, W::Triangle, 0.2, 0.004, 0.12),
    tone(0.2, 0.11, 784, 0, W::Square, 0.13, 0.004, 0.12),
    tone(0.2, 0.11, 659, 0, W::Triangle, 0.2, 0.004, 0.12),
    tone(0.3, 0.6, 1047, 0, W::Triangle, 0.4, 0.006, 0.4, 8, 15),
    tone(0.3, 0.6, 784, 0, W::Triangle, 0.22, 0.006, 0.4, 8),
    tone(0.3, 0.6, 659, 0, W::Sine, 0.2, 0.006, 0.4),
    tone(0.3, 0.6, 523, 0, W::Sine, 0.2, 0.006, 0.4),
    tone(0.3, 0.25, 8000, 0, W::Noise, 0.04, 0.005, 0.08),
};

// Lose: a sad slide down, a minor third beneath it, the last note wavering.
constexpr Tone kLose[] = {
    tone(0, 0.23, 392, 0, W::Triangle, 0.42, 0.01),
    tone(0, 0.23, 330, 0, W::Sine, 0.2, 0.01),
    tone(0.22, 0.23, 370, 0, W::Triangle, 0.42, 0.01),
    tone(0.22, 0.23, 311, 0, W::Sine, 0.2, 0.01),
    tone(0.44, 0.23, 349, 0, W::Triangle, 0.42, 0.01),
    tone(0.44, 0.23, 294, 0, W::Sine, 0.2, 0.01),
    tone(0.66, 0.64, 330, 262, W::Triangle, 0.45, 0.01, 0.5, 0, 25),
    tone(0.66, 0.64, 277, 220, W::Sine, 0.2, 0.01, 0.5),
};

constexpr Cue kCues[] = {{"gold", kGold},         {"points", kPoints},     {"time", kTime},
                         {"strength", kStrength}, {"scissors", kScissors}, {"fire", kFire},
                         {"reel", kReel},         {"click", kClick},       {"nomoney", kNoMoney},
                         {"win", kWin},           {"lose", kLose}};

}  // namespace

const std::vector<std::string>& cueNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Cue& c : kCues) v.emplace_back(c.name);
        return v;
    }();
    return names;
}

std::vector<float> synthesiseCue(std::string_view name) {
    std::vector<float> out;
    for (const Cue& c : kCues) {
        if (name != c.name) continue;
        for (const Tone& t : c.tones) addTone(t, out, kSampleRate);
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    if (peak > kCuePeak)
        for (float& s : out) s *= kCuePeak / peak;
    return out;
}

}  // namespace bc::sound
