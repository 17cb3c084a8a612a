#pragma once
// One synthesised note, as the cues and the music both make them: a wave (or coloured
// noise) gliding between two pitches under an envelope that rises, decays and tapers to
// silence, with an optional detuned twin for a fuller tone.
#include <cstddef>
#include <vector>

namespace bc::sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    double start = 0;   // seconds
    double length = 0;  // seconds, the taper included
    double from = 0;    // Hz at the start
    double to = 0;      // Hz at the end (a glide); 0: the same as from
    Wave wave = Wave::Sine;
    double gain = 0.5;
    double attack = 0.004;  // seconds to full level
    double decay = 0;       // seconds for the level to fall to about a third; 0: held
    double detune = 0;      // cents of a second oscillator beside the first; 0: none
    double vibrato = 0;     // depth in cents, at about 5.5 Hz
};

// Adds the tone to out at `rate` samples a second. The buffer grows to hold it; with
// `wrap`, a tone running past the end goes on from the start instead (a seamless loop).
void addTone(const Tone& tone, std::vector<float>& out, int rate, bool wrap = false);

}  // namespace bc::sound
