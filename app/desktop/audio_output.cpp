#include "app/desktop/audio_output.h"

#include <algorithm>

#include "app/desktop/quiet_stderr.h"
#include "app/sound/cue_synth.h"

namespace bc::desktop {

namespace {

// On the worker: how loud the loop is to be is found there; the audio device's callback
// makes its samples as they play.
std::shared_ptr<sound::MusicStream> makeLoop(sound::Music music) {
    return std::make_shared<sound::MusicStream>(music);
}

}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioOutput::open() {
    if (device_) return true;
    QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = sound::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) {
        // Also ends the driver's device watcher, which would go on failing aloud.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    out->mixer_.mix(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float),
                    out->volume_.load());
}

void AudioOutput::setVolume(double volume) { volume_.store(float(std::clamp(volume, 0.0, 1.0))); }

void AudioOutput::playCue(std::string_view cue) {
    if (!device_) return;
    // Made outside the lock, so the device never waits on it (a millisecond at most).
    std::vector<float> samples = sound::synthesiseCue(cue);
    SDL_LockAudioDevice(device_);
    mixer_.play(std::move(samples));
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::playMusic(sound::Music music) {
    if (!device_) return;
    if (music != music_) start(music);
    if (loops_.size() > 1) dropUnheard();
}

void AudioOutput::start(sound::Music music) {
    const sound::MusicStream* loop = nullptr;
    if (music != sound::Music::None) {
        auto it = loops_.find(music);
        if (it == loops_.end())
            it = loops_.emplace(music, std::async(std::launch::async, makeLoop, music)).first;
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        loop = it->second.get().get();
    }
    music_ = music;
    if (music != sound::Music::None) last_ = music;
    SDL_LockAudioDevice(device_);
    mixer_.setMusic(loop);
    SDL_UnlockAudioDevice(device_);
}

// Only the loop that plays is kept (a whole game meets six), and the one before it until
// it has faded out; another is made again when its screen comes back. Silence keeps the
// last one heard, for the return. A loop still being made is left to finish, as dropping
// it would wait for it.
void AudioOutput::dropUnheard() {
    SDL_LockAudioDevice(device_);
    std::erase_if(loops_, [&](const auto& entry) {
        return entry.first != last_ &&
               entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               !mixer_.holds(entry.second.get().get());
    });
    SDL_UnlockAudioDevice(device_);
}

}  // namespace bc::desktop
