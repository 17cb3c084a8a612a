// The rules' clock: whole ticks at 24 a second from real time, the fraction in between for
// drawing, and no racing after a stall or a pause.
#include <gtest/gtest.h>

#include "app/desktop/fixed_clock.h"

namespace bc::desktop {
namespace {

TEST(FixedClock, TicksComeAtTheirRateWhateverTheFrameRate) {
    for (double fps : {30.0, 60.0, 144.0, 23.0}) {
        FixedClock clock(24);
        int ticks = 0;
        int frames = int(fps * 10);
        for (int i = 0; i < frames; ++i) ticks += clock.advance(1.0 / fps);
        EXPECT_NEAR(ticks, 240, 1) << fps << " frames a second for ten seconds";
        EXPECT_GE(clock.fraction(), 0);
        EXPECT_LT(clock.fraction(), 1);
    }
}

TEST(FixedClock, TheFractionSaysHowFarTheNextTickIs) {
    FixedClock clock(24);
    EXPECT_EQ(clock.advance(0.5 / 24), 0);
    EXPECT_NEAR(clock.fraction(), 0.5, 1e-9);
    EXPECT_NEAR(clock.secondsToNextTick(), 0.5 / 24, 1e-9);
    EXPECT_EQ(clock.advance(0.75 / 24), 1);
    EXPECT_NEAR(clock.fraction(), 0.25, 1e-9);
}

TEST(FixedClock, AStallIsNotMadeUpAndAPauseOwesNothing) {
    FixedClock clock(24, 5);
    EXPECT_EQ(clock.advance(10), 5) << "ten seconds frozen: a few ticks, not 240";
    EXPECT_EQ(clock.advance(0), 0) << "and nothing more owed after";
    clock.advance(0.9 / 24);
    clock.reset();
    EXPECT_EQ(clock.fraction(), 0);
    EXPECT_EQ(clock.advance(0.5 / 24), 0);
    EXPECT_EQ(clock.advance(-1), 0) << "time never runs backwards";
}

}  // namespace
}  // namespace bc::desktop
