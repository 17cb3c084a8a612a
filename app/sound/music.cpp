#include "app/sound/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/sound/maths.h"
#include "app/sound/synth.h"

namespace bc::sound {

namespace {

constexpr float kLoopPeak = 0.8f;
constexpr int kBars = 8;
constexpr int kSteps = 8;  // eighth notes in a bar

struct Chord {
    int root;  // MIDI note number, around middle C
    bool minor;
};

struct Loop {
    Music music;
    const char* name;
    double bpm;
    std::array<Chord, 4> chords;  // one a bar, twice over the eight bars
    // Eight bars of eighths: a digit is a tone of the bar's chord (0 its root, 1 its third,
    // 2 its fifth, 3 the octave, ...) an octave above it, '-' holds, '.' rests.
    const char* melody;
    // One bar of eighths, repeated: bass (r root, f fifth, o octave), kick (k),
    // snare (s), hat (x).
    const char* bass;
    const char* kick;
    const char* snare;
    const char* hat;
    Wave lead;
    double leadGain, leadDecay, leadDetune, leadVibrato;
    double padGain;
};

// clang-format off
const std::array<Loop, 6> kLoops = {{
    // The title theme: bright and easy-going.
    {Music::Menu, "menu", 108, {{{60, false}, {55, false}, {57, true}, {53, false}}},
     "3-2-1-2-1-0-1-2-3-4-3-2-1---0---3-2-1-2-3-4-5-4-3-2-1-2-0-------",
     "r...f...", "k...k...", "........", "..x...x.", Wave::Triangle, 0.32, 0.3, 8, 0, 0.06},
    // Daytime levels: bouncy, with a full beat.
    {Music::Day, "day", 120, {{{55, false}, {62, false}, {64, true}, {60, false}}},
     "0.2.3.2.1.2.3-..4.3.2.1.2---....0.2.3.4.5.4.3-..2.3.4.3.3---....",
     "r.r.f.o.", "k...k...", "..s...s.", "x.x.x.x.", Wave::Square, 0.16, 0.14, 6, 0, 0.05},
    // Evening and sunset: slower and warm.
    {Music::Evening, "evening", 96, {{{62, true}, {58, false}, {53, false}, {60, false}}},
     "2---1-0-1---2---3-2-1-0-1-------2---3-4-3---2---1-2-3-2-0-------",
     "r...r.f.", "k.......", "........", "....x...", Wave::Sine, 0.34, 0.5, 0, 8, 0.07},
    // Dusk and night: calm and sparse.
    {Music::Night, "night", 80, {{{57, true}, {53, false}, {60, false}, {55, false}}},
     "2-------1---0---2---3---1-------4-------3---2---1---2---0-------",
     "r.......", "........", "........", "........", Wave::Sine, 0.3, 0.7, 5, 12, 0.08},
    // The festival at dawn: gentle and hopeful.
    {Music::Dawn, "dawn", 100, {{{63, false}, {58, false}, {60, true}, {56, false}}},
     "0-1-2---2-1-0---1-2-3---2-------3-2-1---2-3-4---3-2-1-0-1-------",
     "r...f...", "k.......", "........", "..x...x.", Wave::Triangle, 0.3, 0.45, 10, 0, 0.07},
    // The market: a jaunty shop tune.
    {Music::Market, "market", 112, {{{60, false}, {57, true}, {62, true}, {55, false}}},
     "0.2.1.2.3.2.1.0.0.1.2.1.2.1.0...3.3.2.1.2.2.1.0.1.2.3.4.3.2.1...",
     "r.f.r.f.", "k...k...", "..s...s.", ".x.x.x.x", Wave::Square, 0.15, 0.1, 8, 0, 0.05},
}};
// clang-format on

double hz(double midi) { return 440.0 * power(2.0, (midi - 69) / 12); }

int chordTone(const Chord& c, int index) {
    static constexpr int kMajor[] = {0, 4, 7, 12, 16, 19, 24};
    static constexpr int kMinor[] = {0, 3, 7, 12, 15, 19, 24};
    index = std::clamp(index, 0, 6);
    return c.root + (c.minor ? kMinor[index] : kMajor[index]);
}

const Loop* find(Music m) {
    for (const Loop& l : kLoops)
        if (l.music == m) return &l;
    return nullptr;
}

double secondsOf(const Loop& l) { return kBars * kSteps * 30.0 / l.bpm; }

// The loop's notes, in the order they are summed.
std::vector<Tone> tonesOf(const Loop& l) {
    std::vector<Tone> out;
    const double eighth = 30.0 / l.bpm;
    const double bar = kSteps * eighth;
    auto add = [&](Tone t) { out.push_back(t); };
    const std::string melody = l.melody;
    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = l.chords[std::size_t(b % 4)];
        const double barStart = b * bar;
        // A soft pad of the chord, held through the bar and into the next.
        for (int i = 0; i < 3; ++i)
            add({barStart, bar + 0.15, hz(chordTone(chord, i)), 0, Wave::Triangle, l.padGain, 0.25,
                 0, 7, 0});
        for (int s = 0; s < kSteps; ++s) {
            const double at = barStart + s * eighth;
            switch (l.bass[s]) {
                case 'r':
                    add({at, 1.8 * eighth, hz(chord.root - 12), 0, Wave::Triangle, 0.32, 0.006,
                         0.35});
                    break;
                case 'f':
                    add({at, 1.8 * eighth, hz(chordTone(chord, 2) - 12), 0, Wave::Triangle, 0.3,
                         0.006, 0.35});
                    break;
                case 'o':
                    add({at, 1.8 * eighth, hz(chord.root), 0, Wave::Triangle, 0.26, 0.006, 0.3});
                    break;
                default:
                    break;
            }
            if (l.kick[s] == 'k') add({at, 0.14, 150, 45, Wave::Sine, 0.5, 0.002, 0.06});
            if (l.snare[s] == 's') {
                add({at, 0.12, 3000, 0, Wave::Noise, 0.16, 0.001, 0.04});
                add({at, 0.08, 190, 150, Wave::Triangle, 0.12, 0.002, 0.03});
            }
            if (l.hat[s] == 'x') add({at, 0.04, 8000, 0, Wave::Noise, 0.07, 0.001, 0.012});

            const std::size_t step = std::size_t(b * kSteps + s);
            const char n = melody[step];
            if (n < '0' || n > '9') continue;
            std::size_t held = 1;
            while (step + held < melody.size() && melody[step + held] == '-') ++held;
            add({at, double(held) * eighth, hz(chordTone(chord, n - '0') + 12), 0, l.lead,
                 l.leadGain, 0.008, l.leadDecay, l.leadDetune, l.leadVibrato});
        }
    }
    return out;
}

}  // namespace

const std::vector<Music>& musicLoops() {
    static const std::vector<Music> all = [] {
        std::vector<Music> v;
        for (const Loop& l : kLoops) v.push_back(l.music);
        return v;
    }();
    return all;
}

std::string_view musicName(Music music) {
    const Loop* l = find(music);
    return l ? l->name : "";
}

std::optional<Music> musicNamed(std::string_view name) {
    if (name.empty()) return Music::None;
    for (const Loop& l : kLoops)
        if (name == l.name) return l.music;
    return std::nullopt;
}

MusicScore musicScore(Music music) {
    const Loop* l = find(music);
    if (!l) return {};
    return {std::size_t(std::lround(secondsOf(*l) * kMusicRate)), tonesOf(*l)};
}

float loopGain(float peak) { return peak > 0 ? kLoopPeak / peak : 1.0f; }

std::vector<float> synthesiseMusic(Music music) {
    const MusicScore score = musicScore(music);
    std::vector<float> out(score.length, 0.0f);
    for (const Tone& t : score.tones) addTone(t, out, kMusicRate, true);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    const float gain = loopGain(peak);
    for (float& s : out) s *= gain;
    return out;
}

}  // namespace bc::sound
