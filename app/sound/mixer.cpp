#include "app/sound/mixer.h"

#include <algorithm>

namespace bc::sound {

void Mixer::add(std::string cue, std::vector<float> samples) {
    cues_[std::move(cue)] = std::move(samples);
}

bool Mixer::has(std::string_view cue) const { return cues_.find(cue) != cues_.end(); }

void Mixer::play(std::string_view cue) {
    auto it = cues_.find(cue);
    if (it == cues_.end() || it->second.empty()) return;
    if (voices_.size() >= kVoices) {
        auto oldest = std::max_element(
            voices_.begin(), voices_.end(),
            [](const Voice& a, const Voice& b) { return a.position < b.position; });
        voices_.erase(oldest);
    }
    voices_.push_back({&it->second, 0});
}

void Mixer::mix(float* out, std::size_t frames, float volume) {
    std::fill(out, out + frames, 0.0f);
    volume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& v : voices_) {
        std::size_t n = std::min(frames, v.samples->size() - v.position);
        const float* src = v.samples->data() + v.position;
        for (std::size_t i = 0; i < n; ++i) out[i] += src[i] * volume;
        v.position += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.position >= v.samples->size(); }),
                  voices_.end());
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace bc::sound
