#pragma once
// One synthesised note, as the cues and the music both make them: a wave (or coloured
// noise) gliding between two pitches under an envelope that rises, decays and tapers to
// silence, with an optional detuned twin for a fuller tone.
#include <cstddef>
#include <cstdint>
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

// A tone made a stretch at a time, each sample as addTone makes it: music made as it plays
// keeps its notes sounding from one stretch into the next.
class ToneVoice {
public:
    ToneVoice(const Tone& tone, int rate);
    std::size_t first() const { return first_; }   // the sample it starts on
    std::size_t length() const { return count_; }  // its samples in all
    std::size_t left() const { return count_ - i_; }
    // Adds its next n samples (at most what is left) to out[0], out[1], ...
    void add(float* out, std::size_t n);
    // Moves on n samples without adding them.
    void skip(std::size_t n);

private:
    template <bool kAdd>
    void run(float* out, std::size_t n);

    Tone t_;
    std::size_t first_, count_, attackEnd_;
    double taper_, glide_, fall_, vibratoDepth_, step_, twinStep_;
    std::size_t i_ = 0;  // the next sample's index in the tone
    double f_, decayLevel_ = 1, phase_ = 0, twin_ = 0.25, held_ = 0;
    std::uint32_t noise_ = 12345;
};

}  // namespace bc::sound
