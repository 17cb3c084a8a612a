// The game's sounds: one short, distinct sound for every cue the art may start, mixed
// together and scaled by the global volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/sound/cue_synth.h"
#include "app/sound/mixer.h"

namespace bc::sound {
namespace {

// The expected names are written out here, so a cue that is added, dropped or renamed in the
// synthesiser fails until this list agrees.
TEST(Cues, EveryCueOfTheCatalogueHasItsOwnShortSound) {
    const std::set<std::string> catalogue = {"gold",     "points", "time", "strength",
                                             "scissors", "fire",   "reel", "click",
                                             "nomoney",  "win",    "lose"};
    std::set<std::string> names(cueNames().begin(), cueNames().end());
    EXPECT_EQ(names, catalogue);
    std::set<std::vector<float>> distinct;
    for (const std::string& name : cueNames()) {
        std::vector<float> s = synthesiseCue(name);
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_LE(s.size(), std::size_t(1.5 * kSampleRate)) << name << " is short";
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << name << " is heard";
        EXPECT_LE(peak, 0.85f) << name << " leaves room for the music and another cue";
        // A voice ends after its last sample, so a last sample far from zero would be heard as a
        // step.
        EXPECT_LT(std::fabs(s.back()), 0.01f) << name << " fades out without a click";
        // The samples are moved from here, after the last check on them. Two cues with the same
        // samples would make the set too small.
        distinct.insert(std::move(s));
    }
    EXPECT_EQ(distinct.size(), catalogue.size());
    EXPECT_TRUE(synthesiseCue("no such cue").empty());
}

// The mixer keeps its voices between calls, so each mix() carries on where the one before stopped.
// The levels 0.25 and 0.5 are exact as floats and differ, so a sum tells which sounds are in it.
class Mixing : public ::testing::Test {
protected:
    static std::vector<float> a() { return std::vector<float>(100, 0.25f); }
    static std::vector<float> b() { return std::vector<float>(50, 0.5f); }
    std::vector<float> mix(std::size_t n, float volume) {
        std::vector<float> out(n, 9.0f);
        mixer_.mix(out.data(), n, volume);
        return out;
    }
    Mixer mixer_;
};

TEST_F(Mixing, VolumeScalesEverySoundAndZeroSilences) {
    for (float volume : {1.0f, 0.5f, 0.0f}) {
        mixer_.play(a());
        std::vector<float> out = mix(10, volume);
        EXPECT_FLOAT_EQ(out[0], 0.25f * volume) << volume;
        // 90 samples of the sound are left; 200 use them up, so the next volume is heard on one
        // sound alone.
        mix(200, 1);  // play it out
    }
}

TEST_F(Mixing, SoundsOverlapAndEachEndsOnItsOwn) {
    mixer_.play(a());
    mixer_.play(b());
    // Samples 0 to 49 hold both sounds, 0.25 + 0.5 = 0.75; from 50 on only the longer one is left,
    // with 20 samples still to come after this call.
    std::vector<float> out = mix(80, 1);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[49], 0.75f);
    EXPECT_FLOAT_EQ(out[50], 0.25f) << "b has ended";
    EXPECT_EQ(mixer_.playing(), 1u);
    // Those 20 fill indexes 0 to 19, and the rest of the buffer must be written as silence.
    out = mix(80, 1);
    EXPECT_FLOAT_EQ(out[19], 0.25f);
    EXPECT_FLOAT_EQ(out[20], 0.0f) << "a has ended: silence, not old samples";
    EXPECT_EQ(mixer_.playing(), 0u);
}

TEST_F(Mixing, TheSumIsKeptInRangeAndVoicesAreCapped) {
    // Five more than the mixer has voices for; their sum at 0.5 each is far above 1, so the first
    // sample shows the limit.
    for (std::size_t i = 0; i < Mixer::kVoices + 5; ++i) mixer_.play(b());
    EXPECT_EQ(mixer_.playing(), Mixer::kVoices);
    EXPECT_FLOAT_EQ(mix(1, 1)[0], 1.0f);
    // The voices have 49 samples left, so all are still playing, and an empty sound must not
    // change their number.
    mixer_.play({});  // what an unknown cue is made of
    EXPECT_EQ(mixer_.playing(), Mixer::kVoices);
}

}  // namespace
}  // namespace bc::sound
