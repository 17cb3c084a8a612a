#pragma once
// The game's sound service on the desktop: every cue synthesised at start-up, mixed in
// the audio device's callback, scaled by the global volume. Without a device the game
// plays on silently.
#include <SDL.h>

#include <atomic>

#include "app/sound/mixer.h"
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

private:
    static void fill(void* self, Uint8* stream, int bytes);

    sound::Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<float> volume_{1.0f};
};

}  // namespace bc::desktop
