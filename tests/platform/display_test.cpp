/*
 * Checks how placed clips are measured, hit, reordered and looked up on a running stage, and which
 * points count as inside a bare shape. The fixture registers a small scene before each test: an
 * arm with a box at its tip, a separate box and a clip with nothing to draw. A test starts Root,
 * reaches the clips through handles and changes them, then compares results in stage coordinates.
 * Handles and lookups are kept across moves and releases, so a stale answer would show up.
 */
#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

Transform at(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return Transform{x, y, rotation, sx, sy};
}

// With the scene untouched, the rope covers x 98 to 102 and y 50 to 150 on the stage, and the tip
// box covers x 90 to 110 and y 140 to 160. The expected numbers below follow from these extents.
class Display : public RuntimeTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.place(placed("arm", "Arm", 1, 1, 0, at(100, 50)));
        root.place(placed("box", "Box", 2, 1, 0, at(300, 300)));
        root.place(placed("empty", "Empty", 3, 1, 0, at(10, 10)));
        add(root);
        SymbolBuilder arm("Arm");  // a rope from the pivot straight down, 100 long
        arm.shape(Shape::rect(-2, 0, 4, 100).filled(Color::rgb(0x888888)));
        arm.place(placed("tip", "Box", 1, 1, 0, at(0, 100)));
        add(arm);
        SymbolBuilder box("Box");  // 20x20 square centred on its origin
        box.shape(Shape::rect(-10, -10, 20, 20).filled(Color::rgb(0xff0000)));
        add(box);
        add(SymbolBuilder("Empty"));
    }
};

TEST_F(Display, RotationIsClockwiseOnScreenAndLocalToStageFollowsIt) {
    ClipRef root = start("Root");
    ClipRef arm = root.child("arm");
    // The turn is about the arm's pivot at (100, 50): the local point (0, 100) becomes the offset
    // (-100, 0), which lands on (0, 50).
    arm.setRotation(90);
    Point p = arm.localToStage({0, 100});
    EXPECT_NEAR(p.x, 0, 1e-9) << "straight down turned clockwise points left";
    EXPECT_NEAR(p.y, 50, 1e-9);
    // The tip's origin is that same local point, so reaching it through the child's own placement
    // must give the same answer.
    Point tip = arm.child("tip").localToStage({0, 0});
    EXPECT_NEAR(tip.x, 0, 1e-9);
    EXPECT_NEAR(tip.y, 50, 1e-9);
}

TEST_F(Display, HeightIsTheBoundsHeightAndSettingItScalesVertically) {
    ClipRef root = start("Root");
    ClipRef arm = root.child("arm");
    EXPECT_NEAR(arm.height(), 110, 1e-9) << "rope 0..100 plus the tip box to 110";
    // The natural height is 110, so asking for 220 has to double the vertical scale.
    arm.setHeight(220);
    EXPECT_NEAR(arm.height(), 220, 1e-9);
    EXPECT_NEAR(arm.get()->transform.scaleY, 2, 1e-9);
}

TEST_F(Display, BoundsAreStageAxisAlignedAndTouchingIsNoOverlap) {
    ClipRef root = start("Root");
    ClipRef box = root.child("box");
    auto b = box.bounds();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->x0, 290, 1e-9);
    EXPECT_NEAR(b->y1, 310, 1e-9);
    box.setRotation(45);
    b = box.bounds();
    EXPECT_NEAR(b->width(), 20 * std::sqrt(2.0), 1e-6);
    // The turn must be undone before the touching test: at 45 degrees the box reaches about 14.1
    // from its centre, so at x = 120 it would already cut into the tip.
    box.setRotation(0);
    ClipRef tip = root.child("arm").child("tip");  // at (100, 150)
    box.setPosition({120, 150});                   // edges touch at x = 110
    EXPECT_FALSE(box.overlaps(tip));
    // The left edge is now at 109.5, half a unit inside the tip.
    box.setX(119.5);
    EXPECT_TRUE(box.overlaps(tip));
    box.setVisible(false);
    EXPECT_TRUE(box.overlaps(tip)) << "hidden clips count";
    EXPECT_FALSE(root.child("empty").bounds());
    EXPECT_FALSE(root.child("empty").overlaps(box)) << "an empty box overlaps nothing";
}

TEST_F(Display, ShapeAccurateHitTestCountsDescendantsAndHiddenClips) {
    ClipRef root = start("Root");
    ClipRef arm = root.child("arm");
    EXPECT_TRUE(arm.hitTest({100, 60}));
    // The arm's bounds, tip included, run from x 90 to 110, so a test against the bounds would
    // wrongly hit here.
    EXPECT_FALSE(arm.hitTest({105, 60})) << "beside the rope";
    EXPECT_TRUE(arm.hitTest({108, 155})) << "inside the tip, a descendant";
    arm.setVisible(false);
    EXPECT_TRUE(arm.hitTest({100, 60}));
}

TEST_F(Display, BringToFrontAndMoveToTopAndBack) {
    ClipRef root = start("Root");
    ClipRef arm = root.child("arm");
    arm.bringToFront();
    EXPECT_EQ(root.get()->children.back(), arm.id());
    // Moving to the top changes the parent, not just the order: Root no longer finds the arm, and
    // its path starts at its own name.
    arm.moveToTop();
    EXPECT_EQ(stage().get(stage().top())->children.back(), arm.id());
    EXPECT_FALSE(root.child("arm"));
    EXPECT_EQ(stage().find("arm").id(), arm.id());
    EXPECT_EQ(stage().pathOf(arm.child("tip").id()), "arm/tip");
    arm.moveInto(root);
    EXPECT_EQ(root.get()->children.back(), arm.id());
    EXPECT_EQ(stage().find("Root/arm").id(), arm.id());
}

// A kept lookup answers as ClipRef::child does, whatever happened to the children since.
TEST_F(Display, AKeptChildLookupAnswersAsAFreshOne) {
    ClipRef root = start("Root");
    // The lookups live through the whole test, while the children they look for come, go and
    // change parent between questions.
    ChildLookup arm("arm");
    ChildLookup twin("twin");
    ChildLookup tip("tip");
    EXPECT_EQ(arm.in(root).id(), root.child("arm").id());
    // This miss must not be remembered, because a child of that name is created next.
    EXPECT_FALSE(twin.in(root));

    ClipRef first = stage().createChild(root.id(), "Box", "twin");
    ClipRef second = stage().createChild(root.id(), "Box", "twin");
    EXPECT_EQ(twin.in(root).id(), first.id());  // the first of that name
    // The kept answer now names a dead clip, so the lookup has to move on to the second twin.
    stage().release(first.id());
    EXPECT_EQ(twin.in(root).id(), second.id());
    stage().release(second.id());
    EXPECT_FALSE(twin.in(root));

    ClipRef armClip = root.child("arm");
    EXPECT_EQ(tip.in(armClip).id(), armClip.child("tip").id());
    // The answer just found under the arm must not be handed out for a different parent.
    EXPECT_FALSE(tip.in(root));  // asked of another parent
    armClip.moveToTop();
    EXPECT_FALSE(arm.in(root));
    armClip.moveInto(root);
    EXPECT_EQ(arm.in(root).id(), armClip.id());
    stage().release(armClip.id());
    EXPECT_FALSE(arm.in(root));
    EXPECT_FALSE(tip.in(armClip));  // the parent is gone
}

// The stage reuses a freed clip's storage for the next one made: nothing of the old clip
// shows in the new one.
TEST_F(Display, AClipMadeAfterOneIsFreedStartsAfresh) {
    ClipRef root = start("Root");
    ClipRef old = stage().createChild(root.id(), "Arm", "old");
    old.setPosition({40, 60});
    old.setRotation(30);
    old.setVisible(false);
    // The old clip has a child, a changed placement and bounds already asked for, all of which
    // could leak into a clip that takes over its storage.
    ASSERT_TRUE(old.bounds());
    stage().release(old.id());
    ASSERT_FALSE(old);

    ClipRef fresh = stage().createChild(root.id(), "Box", "fresh");
    EXPECT_FALSE(old);  // the old handle stays dead, wherever the new clip lives
    EXPECT_EQ(fresh.name(), "fresh");
    EXPECT_EQ(fresh.symbol(), "Box");
    EXPECT_TRUE(fresh.visible());
    EXPECT_EQ(fresh.x(), 0);
    EXPECT_EQ(fresh.rotation(), 0);
    EXPECT_EQ(fresh.currentFrame(), 1);
    EXPECT_FALSE(fresh.child("tip"));
    EXPECT_EQ(stage().get(fresh.id())->children.size(), 0u);
    const std::optional<Box> b = fresh.bounds();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->x0, -10, 1e-9);
    EXPECT_NEAR(b->x1, 10, 1e-9);
    EXPECT_NEAR(b->y0, -10, 1e-9);
    EXPECT_NEAR(b->y1, 10, 1e-9);
    EXPECT_EQ(fresh.parent().id(), root.id());
}

TEST(Shapes, ContainsForEachKind) {
    struct Case {
        const char* what;
        Shape shape;
        Point in, out;
    };
    Color c = Color::rgb(0);
    // The points sit close to the outline where that matters: a stroke 4 wide reaches 2 to either
    // side, so 1.9 hits and 2.5 misses. A rectangle's own corner counts as inside.
    std::vector<Case> cases = {
        {"ellipse", Shape::ellipse(0, 0, 20, 10).filled(c), {19, 0}, {0, 11}},
        {"rect", Shape::rect(0, 0, 10, 10).filled(c), {10, 10}, {10.1, 5}},
        {"round rect corner", Shape::roundRect(0, 0, 20, 20, 8).filled(c), {10, 1}, {0.5, 0.5}},
        {"polygon", Shape::polygon({{0, 0}, {20, 0}, {0, 20}}).filled(c), {4, 4}, {15, 15}},
        {"stroked line", Shape::line({{0, 0}, {100, 0}}).stroked(c, 4), {50, 1.9}, {50, 2.5}},
        {"path",
         Shape::path({moveTo(0, 0), lineTo(10, 0), lineTo(10, 10), closePath()}).filled(c),
         {8, 2},
         {2, 8}},
        {"transparent fill still hits",
         Shape::rect(0, 0, 5, 5).filled(Color{0, 0, 0, 0}),
         {2, 2},
         {6, 6}},
        {"no paint hits nothing", Shape::rect(0, 0, 5, 5), {-1, -1}, {2, 2}},
    };
    for (const Case& k : cases) {
        // Without paint there is no inside to test. The row's second point, (2, 2), lies within
        // the rectangle's outline and must still miss.
        if (std::string(k.what) != "no paint hits nothing") {
            EXPECT_TRUE(shapeContains(k.shape, k.in)) << k.what;
        }
        EXPECT_FALSE(shapeContains(k.shape, k.out)) << k.what;
    }
}

}  // namespace
}  // namespace bc::testing
