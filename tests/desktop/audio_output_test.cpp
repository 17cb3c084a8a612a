// The window's sound keeps only the music loop that plays (and the one before while it
// fades out): each is well over a megabyte, and a whole game passes through every one of
// them. Under SDL's dummy audio driver, which consumes samples as a device would.
#include "app/desktop/audio_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace bc::desktop {
namespace {

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio_->open()) << SDL_GetError();
    }
    void TearDown() override {
        audio_.reset();
        SDL_Quit();
    }

    // Asks for the loop every frame, as the window does, until the mixer has it and every
    // other loop is gone (the one before is kept while it fades out).
    void play(sound::Music music) {
        for (int frame = 0; frame < 1000; ++frame) {
            audio_->playMusic(music);
            if (audio_->playing() == music && audio_->loopsKept() == 1) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "still " << audio_->loopsKept() << " loops";
    }

    std::unique_ptr<AudioOutput> audio_ = std::make_unique<AudioOutput>();
};

TEST_F(Audio, KeepsOnlyTheLoopThatPlays) {
    for (sound::Music m : {sound::Music::Menu, sound::Music::Day, sound::Music::Market,
                           sound::Music::Menu}) {  // the menu's made again
        play(m);
        EXPECT_EQ(audio_->playing(), m);
    }
}

TEST_F(Audio, SilenceKeepsTheLastLoopForTheReturn) {
    play(sound::Music::Night);
    audio_->playMusic(sound::Music::None);
    EXPECT_EQ(audio_->playing(), sound::Music::None);
    EXPECT_EQ(audio_->loopsKept(), 1u);
    // The next loop is made while the last one is still kept.
    audio_->playMusic(sound::Music::Dawn);
    EXPECT_EQ(audio_->loopsKept(), 2u);
    play(sound::Music::Dawn);
}

}  // namespace
}  // namespace bc::desktop
