// The rope's swing: its range and period, the open reversal windows, and where the two
// resets leave the rope and which way it then swings.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/level/rig.h"

namespace level_test {
namespace {

std::vector<double> swingAngles(double placed, int updates) {
    Layout layout;
    layout.angle = placed;
    Rig rig(layout);
    rig.start();
    std::vector<double> angles;
    for (int i = 0; i < updates; ++i) {
        rig.tick();
        angles.push_back(rig.angle());
    }
    return angles;
}

class FullSwing : public ::testing::TestWithParam<double> {};

TEST_P(FullSwing, RunsBetweenMinusAndPlus72In96Updates) {
    const std::vector<double> a = swingAngles(GetParam(), 400);
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 72);
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), -72);
    for (size_t i = 0; i + 96 < a.size(); ++i) ASSERT_EQ(a[i], a[i + 96]) << "update " << i;
    // One side to the other takes 48 updates.
    const auto right = std::find(a.begin(), a.end(), 72.0);
    ASSERT_NE(right, a.end());
    const auto left = std::find(right, a.end(), -72.0);
    EXPECT_EQ(left - right, 48);
}

INSTANTIATE_TEST_SUITE_P(FromMultiplesOfThree, FullSwing,
                         ::testing::Values(0.0, 33.0, -48.0, 72.0));

struct Window {
    double placed;
    std::vector<double> next;  // the angle after each of the first updates
};

class ReversalWindow : public ::testing::TestWithParam<Window> {};

TEST_P(ReversalWindow, ReversesOnlyStrictlyInside70To75) {
    const Window& w = GetParam();
    const std::vector<double> a = swingAngles(w.placed, static_cast<int>(w.next.size()));
    EXPECT_EQ(a, w.next);
}

// The set-up swings with +3, so the rope first moves to the right of each placed angle.
INSTANTIATE_TEST_SUITE_P(OpenEnds, ReversalWindow,
                         ::testing::Values(Window{70, {73, 70, 67}}, Window{72, {69, 66, 63}},
                                           Window{75, {78, 81, 84}}, Window{-70, {-67, -64, -61}},
                                           Window{-72, {-75, -78, -81}},
                                           Window{-75, {-72, -75, -78}}));

struct Reset {
    int level;
    double angle;    // where the shot is fired
    double settled;  // the angle after the reset
    int swing;       // the swing speed it resumes with
};

// Fired during the goal banner, so the swing never moves the rope off the placed angle.
Rig& fireAt(Rig& rig) {
    rig.enter();
    rig.key(bc::Key::Down);
    rig.tick(43);
    return rig;
}

class ReturnReset : public ::testing::TestWithParam<Reset> {};

TEST_P(ReturnReset, ClampsAndPicksTheSwing) {
    const Reset& r = GetParam();
    Layout layout;
    layout.level = r.level;
    layout.angle = r.angle;
    Rig rig(layout);
    fireAt(rig);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") < 0; }))
        << "the shot meets a border";
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") == 0; }));
    EXPECT_EQ(rig.angle(), r.settled);
    EXPECT_EQ(rig.num("SukiojimoGreitis"), r.swing);
    EXPECT_EQ(rig.distance(), 100);
    EXPECT_DOUBLE_EQ(rig.ropeLength(), 100);
    EXPECT_TRUE(rig.part("Gaudytojas/Sniuras/Znyples").visible());
    EXPECT_EQ(rig.part("Gaudytojas").currentFrame(), 1);
    EXPECT_FALSE(rig.part("Gaudytojas").playing());
}

INSTANTIATE_TEST_SUITE_P(BySideOrRightwards, ReturnReset,
                         ::testing::Values(Reset{1, 72, 60, -3}, Reset{1, -72, -60, 3},
                                           Reset{1, 30, 30, -3}, Reset{1, -30, -30, 3},
                                           Reset{1, 0, 0, -3}, Reset{2, 72, 60, 3},
                                           Reset{2, -72, -60, 3}, Reset{3, 72, 60, 3},
                                           Reset{3, 30, 30, 3}, Reset{4, 72, 60, -3},
                                           Reset{12, -72, -60, 3}));

class CutReset : public ::testing::TestWithParam<int> {};

TEST_P(CutReset, At72ResumesLeftwardsInEveryLevel) {
    Layout layout;
    layout.level = GetParam();
    layout.angle = 72;
    Rig rig(layout);
    rig.run().KiekZirkliu = 1;
    fireAt(rig);
    rig.tick(2);
    rig.key(bc::Key::Up);
    ASSERT_TRUE(rig.flag("Parviniok"));
    rig.tick(9);
    EXPECT_FALSE(rig.flag("Parviniok"));
    EXPECT_EQ(rig.angle(), 60);
    EXPECT_EQ(rig.num("SukiojimoGreitis"), -3);
}

INSTANTIATE_TEST_SUITE_P(Levels, CutReset, ::testing::Values(1, 2, 3, 7));

}  // namespace
}  // namespace level_test
