#pragma once
// Sounds playing at once, summed into one stream. Not locked: the audio output holds its
// device's lock around every call.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bc::sound {

class Mixer {
public:
    static constexpr std::size_t kVoices = 12;

    void add(std::string cue, std::vector<float> samples);
    bool has(std::string_view cue) const;
    // Starts the cue from its beginning, alongside what plays; when every voice is busy the
    // one furthest along gives way. An unknown cue plays nothing.
    void play(std::string_view cue);
    // Writes the next `frames` mono samples, scaled by volume (0..1) and kept in -1..1.
    void mix(float* out, std::size_t frames, float volume);
    std::size_t playing() const { return voices_.size(); }

private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t position;
    };
    std::map<std::string, std::vector<float>, std::less<>> cues_;
    std::vector<Voice> voices_;
};

}  // namespace bc::sound
