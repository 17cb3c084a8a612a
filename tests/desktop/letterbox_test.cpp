// The stage in a window of any size: as large as fits, centred, and pointer positions
// mapped back onto it.
#include "app/desktop/letterbox.h"

#include <gtest/gtest.h>

namespace bc::desktop {
namespace {

// Checks the fit of the 800 by 480 stage into an output, and the way back from output points to
// stage points. The smaller of the two size ratios sets the scale, and the space left over is
// split evenly between the two sides.
struct FitCase {
    int outW, outH;
    int x, y, w, h;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, TheStageFillsTheOutputOneWayAndIsCentredTheOther) {
    const FitCase& c = GetParam();
    Letterbox b = Letterbox::fit(c.outW, c.outH);
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.w, c.w);
    EXPECT_EQ(b.h, c.h);
}

// For 1920 by 1080 the ratios are 2.4 and 2.25; 2.25 gives a width of 1800 and 60 on each side. An
// output of no size still gets a box of 1 by 1.
INSTANTIATE_TEST_SUITE_P(Sizes, Fit,
                         ::testing::Values(FitCase{800, 480, 0, 0, 800, 480},
                                           FitCase{1600, 960, 0, 0, 1600, 960},  // high-DPI
                                           FitCase{1920, 1080, 60, 0, 1800, 1080},
                                           FitCase{800, 800, 0, 160, 800, 480},
                                           FitCase{400, 480, 0, 120, 400, 240},
                                           FitCase{0, 0, 0, 0, 1, 1}));

TEST(Letterbox, OutputPointsMapBackOntoTheStage) {
    Letterbox b = Letterbox::fit(1920, 1080);
    Point corner = b.toStage(60, 0);
    EXPECT_NEAR(corner.x, 0, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    Point centre = b.toStage(960, 540);
    EXPECT_NEAR(centre.x, 400, 1e-9);
    EXPECT_NEAR(centre.y, 240, 1e-9);
    // Not clamped to the edge: (30 - 60) / 2.25 is about -13.3.
    Point bar = b.toStage(30, 540);
    EXPECT_LT(bar.x, 0) << "a point on the bar lies off the stage";
    EXPECT_NEAR(b.scale(), 2.25, 1e-9);
}

}  // namespace
}  // namespace bc::desktop
