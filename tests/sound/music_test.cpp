// The music: a seamless loop for each screen, mixed under the cues at the global volume,
// changing by the screen the game shows.
#include "app/sound/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/common/game.h"
#include "app/sound/cue_synth.h"
#include "app/sound/mixer.h"
#include "app/sound/music_choice.h"
#include "app/sound/music_samples.h"
#include "app/sound/music_stream.h"
#include "campaign/points_text.h"
#include "platform/headless_services.h"
#include "platform/stage.h"

namespace bc::sound {
namespace {

// The largest distance from zero in [from, to). The end is cut to the size, so the default covers
// the whole vector, and an empty range gives 0.
float peakOf(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The root of the mean square, a measure of loudness that a single peak hardly moves. It divides
// by the count, so it needs at least one sample.
double rmsOf(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return std::sqrt(sum / double(s.size()));
}

TEST(Music, EachLoopIsHeardUnclippedAndRunsOnIntoItsStartWithoutAJump) {
    std::set<std::vector<float>> distinct;
    for (Music m : musicLoops()) {
        std::vector<float> s = synthesiseMusic(m);
        const double seconds = double(s.size()) / kMusicRate;
        EXPECT_GE(seconds, 8) << musicName(m) << " is long enough not to tire";
        EXPECT_LE(seconds, 30) << musicName(m) << " is small";
        EXPECT_LE(peakOf(s), 0.8f) << musicName(m);
        const double rms = rmsOf(s);
        EXPECT_GT(rms, 0.05) << musicName(m) << " is heard";
        EXPECT_LT(rms, 0.35) << musicName(m) << " is not a wall of sound";
        // Every second of it has something playing.
        for (std::size_t at = 0; at + kMusicRate <= s.size(); at += kMusicRate)
            EXPECT_GT(peakOf(s, at, at + kMusicRate), 0.05f) << musicName(m) << " at " << at;
        // The step from the last sample to the first is no bigger than steps inside.
        float biggest = 0;
        // The largest step between neighbours inside the loop is the yardstick for the step a
        // listener meets each time the loop starts over.
        for (std::size_t i = 1; i < s.size(); ++i)
            biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), biggest) << musicName(m);
        // A fixed limit as well, since a loop with large steps inside would let a large one
        // through at the seam.
        EXPECT_LT(std::fabs(s.front() - s.back()), 0.1f) << musicName(m);
        EXPECT_EQ(musicNamed(musicName(m)), m);
        // The samples are moved away, so this has to be their last use. Equal loops would fall
        // together in the set and leave it smaller than the list.
        distinct.insert(std::move(s));
    }
    EXPECT_EQ(distinct.size(), musicLoops().size());
    EXPECT_TRUE(synthesiseMusic(Music::None).empty());
    EXPECT_EQ(musicNamed("no such music"), std::nullopt);
}

// Kept as 16-bit samples, a loop is each float to the nearest step: what the mixer plays
// stays within half a step of the loop as made, the extremes included.
TEST(Music, APackedLoopKeepsEverySampleToHalfAStep) {
    std::vector<float> made = synthesiseMusic(Music::Day);
    // Edge values go at the end, where they are found by counting back: 1 at size - 5, -1 at size
    // - 4, then 0, half a step, and 1.5 last. Half a step is the worst case for rounding, as both
    // neighbours are equally far away.
    made.insert(made.end(), {1.0f, -1.0f, 0.0f, 0.5f / kMusicSampleScale, 1.5f});
    const MusicSamples packed = packMusic(made);
    ASSERT_EQ(packed.size(), made.size());
    double worst = 0;  // in steps
    // Measured against the clamped sample, so 1.5 is compared with 1 and not counted as an error.
    for (std::size_t i = 0; i < made.size(); ++i)
        worst = std::max(worst, std::fabs(packed[i] - double(std::clamp(made[i], -1.0f, 1.0f)) *
                                                          kMusicSampleScale));
    EXPECT_LE(worst, 0.501) << "to the nearest step, less a float's rounding";
    // 16 bits could hold -32768, but the scale is the same on both sides of zero.
    EXPECT_EQ(packed[made.size() - 4], -32767) << "-1 stays as deep as 1 is high";
    EXPECT_EQ(packed.back(), 32767) << "beyond 1 holds at the top";
}

// Made as it plays, a loop is the whole loop's samples, time round after time round: the
// notes that run past its end sound into its start the first time round too, and every
// sample is summed as the whole loop sums it.
TEST(Music, ALoopMadeAsItPlaysIsTheWholeLoopRoundAfterRound) {
    for (Music m : musicLoops()) {
        const MusicSamples whole = packMusic(synthesiseMusic(m));
        const MusicStream stream(m);
        ASSERT_EQ(stream.size(), whole.size()) << musicName(m);
        MusicStream::Reader playing(stream);
        std::size_t unlike = 0;
        for (std::uint64_t k = 0; k < 2 * whole.size() + 10; ++k)
            unlike += playing.at(k) != whole[k % whole.size()];
        EXPECT_EQ(unlike, 0u) << musicName(m);
    }
    EXPECT_TRUE(MusicStream(Music::None).empty());
}

class MusicMixing : public ::testing::Test {
protected:
    std::vector<float> mix(std::size_t n, float volume = 1) {
        std::vector<float> out(n, 9.0f);
        mixer_.mix(out.data(), n, volume);
        return out;
    }
    Mixer mixer_;
    // Two loops of one level each, so what is heard tells which plays.
    MusicStream a_{packMusic(std::vector<float>(1000, 0.5f))};
    MusicStream b_{packMusic(std::vector<float>(1000, -0.5f))};
};

TEST_F(MusicMixing, TheLoopPlaysUnderTheCuesAndTheVolumeSilencesBoth) {
    mixer_.setMusic(&a_);
    // Ten samples beyond the fade, so the last one is at full level.
    std::vector<float> out = mix(std::size_t(Mixer::kFadeSeconds * kSampleRate) + 10);
    EXPECT_NEAR(out.back(), 0.5f * Mixer::kMusicLevel, 1e-4) << "faded in, under the cues' level";
    EXPECT_NEAR(mix(1, 0.5f)[0], 0.25f * Mixer::kMusicLevel, 1e-4);
    EXPECT_EQ(mix(1, 0)[0], 0.0f) << "the sound toggle silences the music too";

    // The cue is as long as the next stretch: its last sample still has the cue in it, with the
    // music fully lowered, and the following stretch has none.
    mixer_.play(std::vector<float>(4000, 0.3f));
    out = mix(4000);
    EXPECT_NEAR(out.back(), 0.3f + 0.5f * Mixer::kMusicLevel * Mixer::kDucked, 1e-4)
        << "the music steps back while a cue plays";
    out = mix(4000);
    EXPECT_NEAR(out.back(), 0.5f * Mixer::kMusicLevel, 1e-4) << "and comes back after it";
}

TEST_F(MusicMixing, ANewLoopFadesInAsTheOldOneFadesOut) {
    mixer_.setMusic(&a_);
    mix(kSampleRate);
    // Setting the loop that already plays must not start a fade, which would show as a lower level
    // in the very next sample.
    mixer_.setMusic(&a_);
    EXPECT_NEAR(mix(1)[0], 0.5f * Mixer::kMusicLevel, 1e-4) << "the same loop goes on";
    mixer_.setMusic(&b_);
    const std::size_t half = std::size_t(Mixer::kFadeSeconds * kSampleRate / 2);
    // The mixer keeps a pointer to the loop and not a copy, so the owner may let go of it only
    // once holds() is false.
    EXPECT_TRUE(mixer_.holds(&a_)) << "the old loop must stay put while it fades";
    // half is rounded down, so twice it can fall just short of the fade; the ten extra samples
    // carry the mix past its end.
    std::vector<float> out = mix(2 * half + 10);
    EXPECT_FALSE(mixer_.holds(&a_));
    EXPECT_TRUE(mixer_.holds(&b_));
    // Half of 0.5 and half of -0.5 add up to nothing.
    EXPECT_NEAR(out[half], 0.0f, 1e-3) << "half way, the two cancel";
    // A quarter of the way the old loop still outweighs the new one, so the sum has its sign.
    EXPECT_GT(out[half / 2], 0.0f);
    EXPECT_NEAR(out.back(), -0.5f * Mixer::kMusicLevel, 1e-4);
    // Every step of the change is a small one: no click.
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_LT(std::fabs(out[i] - out[i - 1]), 1e-3f) << i;
    // Taking the music away is a fade as well: music() answers null at once, while the old loop
    // stays held until it has died away.
    mixer_.setMusic(nullptr);
    EXPECT_EQ(mixer_.music(), nullptr);
    EXPECT_TRUE(mixer_.holds(&b_));
    EXPECT_EQ(mix(2 * half + 10).back(), 0.0f) << "faded to silence";
    EXPECT_FALSE(mixer_.holds(&b_));
}

// A loop given again starts again from its start, whether it had stopped or still fades
// out beside it: each playing reads the loop on its own.
TEST_F(MusicMixing, ALoopGivenAgainPlaysFromItsStart) {
    const MusicStream day(Music::Day), market(Music::Market);
    Mixer fresh;
    fresh.setMusic(&day);
    std::vector<float> first(kSampleRate);
    fresh.mix(first.data(), first.size(), 1);

    mixer_.setMusic(&day);
    mix(3 * kSampleRate);
    mixer_.setMusic(nullptr);
    mix(kSampleRate);  // faded out
    mixer_.setMusic(&day);
    EXPECT_EQ(mix(kSampleRate), first) << "after silence";

    mixer_.setMusic(&market);
    mix(kSampleRate / 10);  // the day fades out, not yet gone
    ASSERT_TRUE(mixer_.holds(&day));
    mixer_.setMusic(&day);
    std::vector<float> again = mix(kSampleRate);
    const std::size_t faded = std::size_t(Mixer::kFadeSeconds * kSampleRate);
    EXPECT_NEAR(again.back(), first.back(), 1e-6f) << "once the day before and the market are gone";
    EXPECT_EQ(std::vector<float>(again.begin() + faded, again.end()),
              std::vector<float>(first.begin() + faded, first.end()));
}

TEST_F(MusicMixing, LoudCuesOverTheMusicStayInRange) {
    MusicStream loud(Music::Day);
    mixer_.setMusic(&loud);
    mix(kSampleRate);
    for (const std::string& cue : cueNames()) mixer_.play(synthesiseCue(cue));
    std::vector<float> out = mix(kSampleRate);
    EXPECT_LE(peakOf(out), 1.0f);
    EXPECT_GT(peakOf(out), 0.5f);
}

TEST(MusicChoice, TheMusicFollowsTheScreenAsAGameGoesOn) {
    HeadlessServices services;
    Game game(services.services());
    Stage& stage = game.stage();
    std::vector<Music> heard;
    // Notes the music only when it differs from the last one noted, so thousands of ticks shrink
    // to the list of changes.
    auto note = [&] {
        Music m = musicFor(stage);
        if (heard.empty() || heard.back() != m) heard.push_back(m);
    };
    auto tickFor = [&](int n) {
        for (int i = 0; i < n; ++i) {
            stage.tick();
            note();
        }
    };
    tickFor(1);
    stage.keyDown(KeyEvent{Key::Enter, 0});
    tickFor(10);
    // The level is judged by the points text, so writing 100 there wins it without catching
    // anything.
    levelOnScreen(stage).child("Score").setText(pointsText(100));
    tickFor(1600);  // level 1 won, into the market
    // Leaves the market for level 2, where no points are written, so its time runs out on a loss.
    stage.dispatch(stage.find("AppRoot/Zaidimas/turgus1/button_2").id(), PointerEvent::Click);
    tickFor(1600);  // level 2 lost
    // Day stands twice because the market came between; a loss ends in no music at all.
    EXPECT_EQ(heard, (std::vector<Music>{Music::Menu, Music::Day, Music::Market, Music::Day,
                                         Music::None}));
}

}  // namespace
}  // namespace bc::sound
