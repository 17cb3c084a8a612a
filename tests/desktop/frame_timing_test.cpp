// The window's frame timing, run as the window's loop runs it against a simulated display:
// frames come at the display's rate and move the game by whole refreshes, whatever the
// display, however the loop's sleeps and draws wander.
#include "app/desktop/frame_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace bc::desktop {
namespace {

struct Display {
    int statedRate;     // what the display says
    double trueRate;    // what it does
    bool showingWaits;  // vsync: showing a frame waits for the next refresh
    double drawing;     // seconds a frame takes to make
};

struct Played {
    int frames = 0;
    int ticks = 0;
    std::set<double> fractions;
};

// Ten seconds of a level in play: the picture changes whenever the game's time moves.
Played play(const Display& d) {
    FrameTiming timing(24);
    std::mt19937 random(3);
    auto wander = [&](double most) {
        return std::uniform_real_distribution<double>(0, most)(random);
    };
    Played run;
    double now = 0;
    while (now < 10) {
        double before = timing.fraction();
        int due = timing.begin(now, d.statedRate, false);
        run.ticks += due;
        now += d.drawing + wander(0.0005);
        if (due > 0 || timing.fraction() != before) {
            now += timing.beforeShowing(now) + wander(0.0003);  // sleeps wake a little late
            if (d.showingWaits) now = std::ceil(now * d.trueRate) / d.trueRate;
            ++run.frames;
            run.fractions.insert(timing.fraction());
        } else {
            now += timing.idle(false) + wander(0.0003);
        }
        now += wander(0.001);  // spare time spent on the next screens
    }
    return run;
}

TEST(FrameTiming, FramesComeAtTheDisplaysRateAndMoveTheGameByWholeRefreshes) {
    struct Case {
        Display display;
        int frames;             // at least, in ten seconds
        std::size_t fractions;  // the points between ticks the frames fall on
    };
    const Case cases[] = {
        {{60, 60, false, 0.001}, 590, 5},    // no graphics card: the window keeps the rate
        {{60, 59.94, true, 0.001}, 590, 5},  // a display a little slower than it says
        {{144, 144, true, 0.002}, 1420, 6},
        {{60, 60, true, 0.02}, 280, 5},  // too slow for every refresh: every other one
        {{60, 60, false, 0.02}, 450, 5},
    };
    for (const Case& c : cases) {
        Played run = play(c.display);
        SCOPED_TRACE(::testing::Message() << c.display.statedRate << " Hz, drawing "
                                          << c.display.drawing * 1000 << " ms");
        EXPECT_GE(run.frames, c.frames);
        EXPECT_LE(run.frames, c.display.trueRate * 10 + 1) << "never faster than the display";
        EXPECT_NEAR(run.ticks, 240, 2) << "the game keeps to real time";
        EXPECT_EQ(run.fractions.size(), c.fractions);
    }
}

TEST(FrameTiming, AwayNothingIsOwedAndTheGameResumesWhereItStood) {
    FrameTiming timing(24);
    timing.begin(0, 60, false);
    timing.beforeShowing(0);
    EXPECT_EQ(timing.begin(1.0 / 60, 60, false), 0);
    timing.beforeShowing(1.0 / 60);
    EXPECT_EQ(timing.begin(30, 60, true), 0) << "half a minute away";
    EXPECT_EQ(timing.fraction(), 0);
    EXPECT_EQ(timing.begin(30 + 1.0 / 60, 60, false), 0);
    EXPECT_NEAR(timing.fraction(), 0.4, 1e-12) << "one refresh on from there";
}

}  // namespace
}  // namespace bc::desktop
