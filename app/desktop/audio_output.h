#pragma once
// The game's sound service on the desktop: every cue synthesised at start-up and each
// music loop on a worker thread when it is first wanted (it takes a good part of a
// frame), mixed in the audio device's callback, scaled by the global volume. Without a
// device the game plays on silently.
#include <SDL.h>

#include <atomic>
#include <future>
#include <map>
#include <vector>

#include "app/sound/mixer.h"
#include "app/sound/music.h"
#include "platform/services.h"

namespace bc::desktop {

class AudioOutput : public SoundService {
public:
    AudioOutput();
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device; false (and silence) when there is none.
    bool open();
    bool hasDevice() const { return device_ != 0; }

    void setVolume(double volume) override;
    double volume() const override { return volume_.load(); }
    void playCue(std::string_view cue) override;
    // The loop to play under the cues from now on (None for silence); call it every
    // frame, as a loop still being made starts once it is ready.
    void playMusic(sound::Music music);

private:
    static void fill(void* self, Uint8* stream, int bytes);

    sound::Mixer mixer_;
    // Each made once and kept while the mixer may play it.
    std::map<sound::Music, std::shared_future<std::vector<float>>> loops_;
    sound::Music music_ = sound::Music::None;  // what the mixer was given
    SDL_AudioDeviceID device_ = 0;
    std::atomic<float> volume_{1.0f};
};

}  // namespace bc::desktop
