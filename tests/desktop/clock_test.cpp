// The rules' clock: whole ticks at 24 a second from real time, the fraction in between for
// drawing, and no racing after a stall or a pause.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/common/fixed_clock.h"

namespace bc {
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

// Frames as a window's loop measures them: each wakes a few milliseconds either side of
// its refresh, so the times between them wander by up to twice that.
struct WanderingFrames {
    double period;
    std::mt19937 random{7};
    double late = 0;
    double next() {
        double before = late;
        late = std::uniform_real_distribution<double>(-0.003, 0.003)(random);
        return period + late - before;
    }
};

TEST(FixedClock, KeptToADisplayEachFrameMovesTheGameByOneRefresh) {
    struct Case {
        int refreshes;
        std::size_t fractions;  // where a display's frames can fall between two ticks
    };
    for (Case c : {Case{60, 5}, Case{144, 6}, Case{75, 25}}) {
        FixedClock clock(24);
        clock.keepToDisplay(c.refreshes);
        WanderingFrames frames{1.0 / c.refreshes};
        std::set<double> seen;
        int ticks = 0;
        for (int i = 0; i < c.refreshes * 10; ++i) {
            double before = clock.fraction();
            int due = clock.advance(frames.next());
            ticks += due;
            // The same step every frame, however late or early the loop measured it.
            EXPECT_NEAR(clock.fraction() + due - before, 24.0 / c.refreshes, 1e-12) << i;
            seen.insert(clock.fraction());
        }
        EXPECT_NEAR(ticks, 240, 1) << c.refreshes;
        // Exactly the same numbers each time round, so poses in between come back too.
        EXPECT_EQ(seen.size(), c.fractions) << c.refreshes;
    }
}

TEST(FixedClock, KeptToADisplayTheGameStillKeepsToRealTime) {
    // A display a little slower than it says, and a frame missed now and then.
    FixedClock clock(24);
    clock.keepToDisplay(60);
    WanderingFrames frames{1 / 59.94};
    double seconds = 0;
    int ticks = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        double e = frames.next() * (i % 97 == 0 ? 2 : 1);
        seconds += e;
        ticks += clock.advance(e);
    }
    EXPECT_NEAR(ticks + clock.fraction(), seconds * 24, 0.25) << "a minute, within a refresh";

    EXPECT_EQ(clock.advance(10), 5) << "a stall is not made up";
    EXPECT_EQ(clock.advance(0), 0);
    clock.reset();
    EXPECT_EQ(clock.fraction(), 0);
    EXPECT_EQ(clock.advance(0.004), 0) << "less than half a refresh counts none yet";
    EXPECT_EQ(clock.fraction(), 0);
    EXPECT_EQ(clock.advance(0.0135), 0) << "which the next frame makes up";
    EXPECT_NEAR(clock.fraction(), 0.4, 1e-12);
}

TEST(FixedClock, AnotherDisplayKeepsThePointBetweenTicks) {
    FixedClock clock(24);
    clock.keepToDisplay(60);
    clock.advance(2.0 / 60);
    EXPECT_NEAR(clock.fraction(), 0.8, 1e-12);
    clock.keepToDisplay(144);
    EXPECT_NEAR(clock.fraction(), 0.8, 0.5 / 144) << "within half a part of the new refresh";
    clock.keepToDisplay(0);
    EXPECT_NEAR(clock.fraction(), 0.8, 0.5 / 144);
    const double f = clock.fraction();
    EXPECT_EQ(clock.advance(0.1 / 24), 0) << "and as measured from then on";
    EXPECT_NEAR(clock.fraction(), f + 0.1, 1e-9);
}

}  // namespace
}  // namespace bc
