#pragma once
// Sounds playing at once, summed into one stream: the cues, and beneath them a music loop
// that fades over when it changes and steps back a little while cues play. Everything is
// scaled by the volume. Not locked: the audio output holds its device's lock around every
// call.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/sound/music_stream.h"

namespace bc::sound {

class Mixer {
public:
    static constexpr std::size_t kVoices = 12;
    static constexpr float kMusicLevel = 0.4f;  // of the cues' level
    static constexpr float kDucked = 0.6f;      // of the music's level while cues play
    static constexpr double kFadeSeconds = 0.6;

    // Starts a cue's samples, alongside what plays; when every voice is busy the one
    // furthest along gives way. The voice keeps them until it ends: a cue is made when it
    // plays rather than kept for the whole run. No samples play nothing.
    void play(std::vector<float> samples);
    // The loop to play under the cues (at kMusicRate), or nullptr for none. The one playing
    // fades out as the new one fades in from its start (the same loop too, given again once
    // another or none has been given); a loop must stay put while it plays. The loop that
    // plays given again changes nothing.
    void setMusic(const MusicStream* loop);
    const MusicStream* music() const { return music_.loop; }
    // Whether the loop plays or still fades out: until then it must stay put.
    bool holds(const MusicStream* loop) const;
    // Writes the next `frames` mono samples, scaled by volume (0..1) and kept in -1..1.
    void mix(float* out, std::size_t frames, float volume);
    std::size_t playing() const { return voices_.size(); }

private:
    struct Voice {
        std::vector<float> samples;
        std::size_t position;
    };
    struct Track {
        const MusicStream* loop = nullptr;
        std::optional<MusicStream::Reader> reader;  // this playing of it
        double position = 0;  // in the loop's samples from its start, round after round
        float gain = 0;
        float target = 0;
    };
    float trackSample(Track& t);

    std::vector<Voice> voices_;
    Track music_;
    std::vector<Track> fading_;
    float duck_ = 1;
};

}  // namespace bc::sound
