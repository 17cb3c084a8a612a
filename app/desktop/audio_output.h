#pragma once
// The game's sound service on the desktop: each cue synthesised as it plays (well under
// a frame's time; kept only while it sounds) and each music loop made as it plays, once a
// worker thread has found how loud it is to be (that takes a good part of a frame), mixed
// in the audio device's callback, scaled by the global volume. Without a device the game
// plays on silently.
#include <SDL.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "app/sound/mixer.h"
#include "app/sound/music.h"
#include "app/sound/music_stream.h"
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
    sound::Music playing() const { return music_; }
    std::size_t loopsKept() const { return loops_.size(); }

private:
    static void fill(void* self, Uint8* stream, int bytes);
    void start(sound::Music music);
    void dropUnheard();

    sound::Mixer mixer_;
    // Made when first wanted, kept while the mixer plays it.
    std::map<sound::Music, std::shared_future<std::shared_ptr<sound::MusicStream>>> loops_;
    sound::Music music_ = sound::Music::None;  // what the mixer was given
    sound::Music last_ = sound::Music::None;   // the last loop it was given
    SDL_AudioDeviceID device_ = 0;
    std::atomic<float> volume_{1.0f};
};

}  // namespace bc::desktop
