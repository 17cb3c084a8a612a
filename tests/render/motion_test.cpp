// Drawn motion between ticks: transforms drawn part of the way from the last tick's to the
// current ones, snapping wherever a clip jumps instead of sweeping there.
#include <functional>

#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// Compares where a clip is drawn during a tick with where the tree has it. SetUp starts the stage,
// so a test can go straight to capture(), which records the positions to sweep from. The test then
// changes the tree as a tick would and asks the smoother for the transform at a fraction t, from 0
// at the capture to 1 at the current state. The order matters: a change made before the capture
// leaves nothing to sweep.
class Motion : public RenderTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.frames(2).stopAt(1);
        root.place(placement("mover", "Red", 1, at(100, 100)));
        // Frame 2 holds the other box in a new placement somewhere else.
        root.place(placement("other", "Blue", 2, at(400, 100), 1, 1));
        root.place(placement("other", "Blue", 2, at(400, 130), 2, 2));
        root.place(placement("shelf", "Green", 3, at(600, 100)));
        add(root);
        square("Red", kRed);
        square("Blue", kBlue);
        square("Green", kGreen);
        root_ = start("Root");
        mover_ = root_.child("mover");
    }
    Transform drawn(const char* name, double t) const {
        // The mover is held by ref because one case gives it another parent, after which looking
        // it up under the root by name would no longer reach it.
        ClipRef c = std::string(name) == "mover" ? mover_ : root_.child(name);
        return smoother_.at(*c.get(), t);
    }
    ClipRef root_;
    ClipRef mover_;
    MotionSmoother smoother_;
};

struct MoveCase {
    const char* what;
    // Runs between the capture and the query, so it stands for what the rules do in one tick.
    std::function<void(ClipRef root)> change;
    double drawnX, drawnY, drawnRotation;  // of "mover" halfway through the tick
};

class Moves : public Motion, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, HalfwayThroughATickTheClipIsDrawnWhereItShould) {
    smoother_.capture(stage());
    GetParam().change(root_);
    Transform t = drawn("mover", 0.5);
    EXPECT_NEAR(t.x, GetParam().drawnX, 1e-9);
    EXPECT_NEAR(t.y, GetParam().drawnY, 1e-9);
    EXPECT_NEAR(t.rotation, GetParam().drawnRotation, 1e-9);
    // Read after the change, so this is the target of the sweep and not its start.
    Transform now = mover_.get()->transform;
    Transform end = drawn("mover", 1);
    EXPECT_EQ(end.x, now.x) << "at the end of the tick it stands where the rules put it";
}

// A sweep is drawn at the midpoint, so x from 100 to 120 gives 110, while a snap gives the new
// value at once. The tests are named by index because googletest allows no spaces in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(MoveCase{"a small move sweeps", [](ClipRef r) { r.child("mover").setX(120); },
                               110, 100, 0},
                      MoveCase{"a turn sweeps", [](ClipRef r) { r.child("mover").setRotation(20); },
                               100, 100, 10},
                      MoveCase{"a move too big to be motion snaps",
                               [](ClipRef r) {
                                   r.child("mover").setPosition({100, 300});
                               },
                               100, 300, 0},
                      MoveCase{"a turn too big to be motion snaps",
                               [](ClipRef r) { r.child("mover").setRotation(180); }, 100, 100, 180},
                      MoveCase{"a clip moved to another parent snaps",
                               [](ClipRef r) {
                                   // A 10-pixel move is small enough to sweep and would be drawn
                                   // at 105, so 110 shows that the new parent causes the snap.
                                   r.child("mover").setX(110);
                                   r.child("mover").moveToTop();
                               },
                               110, 100, 0},
                      MoveCase{"standing still stays", [](ClipRef) {}, 100, 100, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Motion, ANewPlacementSnapsEvenWhenClose) {
    smoother_.capture(stage());
    root_.gotoAndStop(2);
    // The placements are 30 pixels apart, less than the 40 that sweeps in a later test. A sweep
    // would give 100 + 0.25 * 30 = 107.5 here.
    Transform t = drawn("other", 0.25);
    EXPECT_EQ(t.y, 130) << "the frame's new placement is where it is drawn at once";
}

TEST_F(Motion, ClipsBornInTheTickAreDrawnWhereTheyStand) {
    smoother_.capture(stage());
    ClipRef born = stage().createChild(root_.id(), "Red", "born");
    born.setPosition({50, 60});
    // At t = 0 a known clip is drawn at its captured place; this one has none, so its current
    // transform is used.
    Transform t = smoother_.at(*born.get(), 0);
    EXPECT_EQ(t.x, 50);
    EXPECT_EQ(t.y, 60);
}

TEST_F(Motion, AClipThatWasHiddenAtTheLastCaptureDoesNotSweepFromOlderPlaces) {
    smoother_.capture(stage());
    root_.child("mover").setVisible(false);
    // This second capture must drop the place recorded by the first. If it were kept, the clip
    // would be drawn at 100 when it shows again.
    smoother_.capture(stage());
    root_.child("mover").setVisible(true);
    root_.child("mover").setX(130);
    EXPECT_EQ(drawn("mover", 0).x, 130);
}

TEST_F(Motion, TheDrawnPictureShowsTheInBetweenPosition) {
    smoother_.capture(stage());
    root_.child("mover").setX(140);
    drawStage(stage(), list_, &smoother_, 0.5);
    canvas_.update(list_);
    EXPECT_EQ(pixel(120, 100), rgbOf(kRed)) << "drawn at 120, halfway from 100 to 140";
    // The square drawn at 120 covers 110 to 130. This point lies in its old place, 90 to 110, and
    // the next one in its new place, 130 to 150.
    EXPECT_EQ(pixel(104, 100), rgbOf(kBlack));
    EXPECT_EQ(pixel(136, 100), rgbOf(kBlack));
    EXPECT_EQ(root_.child("mover").x(), 140) << "the rules see only their own position";
}

TEST_F(Motion, ClearingForgetsEveryPosition) {
    smoother_.capture(stage());
    root_.child("mover").setX(120);
    smoother_.clear();
    EXPECT_EQ(drawn("mover", 0).x, 120);
}

}  // namespace
}  // namespace bc::testing
