// The stage keeps matrices, bounds and hit boxes between queries: every change that moves
// a clip's content must show in the next answer, and the answers must be the ones worked
// out from scratch, to the bit.
#include <algorithm>
#include <cmath>

#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

Transform at(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return Transform{x, y, rotation, sx, sy};
}

class GeometryCache : public RuntimeTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.place(placed("arm", "Arm", 1, 1, 0, at(100, 50)));
        root.place(placed("claw", "Claw", 2, 1, 0, at(400, 200)));
        root.place(placed("blink", "Blink", 3, 1, 0, at(600, 300)));
        add(root);
        SymbolBuilder arm("Arm");
        arm.shape(Shape::rect(-2, 0, 4, 100).filled(Color::rgb(0x888888)));
        arm.place(placed("tip", "Claw", 1, 1, 0, at(0, 100, 0, 0.5, 0.5)));
        add(arm);
        // Every kind of shape that bounds differently: a rectangle, a curved path, a
        // polygon, an ellipse, a stroked line and a stroked polygon of another width.
        SymbolBuilder claw("Claw");
        claw.shape(Shape::rect(-10, -5, 20, 10).filled(Color::rgb(0xff0000)));
        claw.shape(Shape::path({moveTo(0, 0), cubicTo(30, -40, 60, 40, 90, 0), closePath()})
                       .filled(Color::rgb(0x00ff00)));
        claw.shape(Shape::polygon({{-30, 10}, {-5, 40}, {-40, 35}}).filled(Color::rgb(0x0000ff)));
        claw.shape(Shape::ellipse(20, 30, 12, 6).filled(Color::rgb(0xffff00)));
        claw.shape(Shape::line({{0, 0}, {-20, -30}, {10, -45}}).stroked(Color::rgb(0), 3));
        claw.shape(Shape::polygon({{40, 20}, {55, 25}, {45, 35}})
                       .filled(Color::rgb(0x00ffff))
                       .stroked(Color::rgb(0), 5));
        add(claw);
        SymbolBuilder blink("Blink");  // bigger on its second frame
        blink.frames(2);
        blink.shape(1, 1, Shape::rect(0, 0, 10, 10).filled(Color::rgb(0xff0000)));
        blink.shape(2, 2, Shape::rect(0, 0, 50, 30).filled(Color::rgb(0xff0000)));
        add(blink);
        add(SymbolBuilder("Empty"));
    }

    // The stage matrix from the transforms, top down, as the runtime defines it.
    Matrix freshMatrix(ClipId id) {
        const Clip* c = stage().get(id);
        if (!c) return {};
        if (!c->parent.valid()) return c->transform.matrix();
        return freshMatrix(c->parent) * c->transform.matrix();
    }

    // Bounds from scratch: every shape of the clip and its descendants on its own.
    void freshBounds(ClipId id, std::optional<Box>& box) {
        const Clip* c = stage().get(id);
        const Matrix m = freshMatrix(id);
        auto unite = [&](const std::optional<Box>& b) {
            if (!b) return;
            if (box)
                box->include(*b);
            else
                box = b;
        };
        for (int i : c->symbol->shapesByFrame[c->frame - 1]) {
            const ShapeSpan& span = c->symbol->shapes[i];
            unite(shapeBounds(span.shape, span.geometry(), m));
        }
        for (ClipId k : c->children) freshBounds(k, box);
    }
    std::optional<Box> freshBounds(ClipId id) {
        std::optional<Box> box;
        freshBounds(id, box);
        return box;
    }

    bool freshHit(ClipId id, Point p) {
        const Clip* c = stage().get(id);
        if (auto inv = freshMatrix(id).inverse()) {
            Point local = inv->apply(p);
            for (int i : c->symbol->shapesByFrame[c->frame - 1]) {
                const ShapeSpan& span = c->symbol->shapes[i];
                if (shapeContains(span.shape, span.geometry(), local)) return true;
            }
        }
        for (ClipId k : c->children)
            if (freshHit(k, p)) return true;
        return false;
    }

    void expectSameBounds(ClipRef c, const char* when) {
        std::optional<Box> kept = c.bounds(), fresh = freshBounds(c.id());
        ASSERT_EQ(kept.has_value(), fresh.has_value()) << when;
        if (!kept) return;
        EXPECT_EQ(kept->x0, fresh->x0) << when;
        EXPECT_EQ(kept->y0, fresh->y0) << when;
        EXPECT_EQ(kept->x1, fresh->x1) << when;
        EXPECT_EQ(kept->y1, fresh->y1) << when;
    }

    // Hit tests on a grid over the clip's box and a margin around it.
    void expectSameHits(ClipRef c, const char* when) {
        std::optional<Box> b = freshBounds(c.id());
        ASSERT_TRUE(b) << when;
        int differ = 0;
        const double step = std::max(b->width(), b->height()) / 150;
        for (double x = b->x0 - 5; x <= b->x1 + 5; x += step)
            for (double y = b->y0 - 5; y <= b->y1 + 5; y += step)
                if (c.hitTest({x, y}) != freshHit(c.id(), {x, y})) ++differ;
        EXPECT_EQ(differ, 0) << when;
    }
};

TEST_F(GeometryCache, TurnedAndScaledClipsAnswerAsEveryShapeOnItsOwn) {
    ClipRef root = start("Root");
    ClipRef claw = root.child("claw");
    struct Case {
        Transform t;
        const char* what;
    };
    const Case cases[] = {
        {at(400, 200), "not turned"},
        {at(400, 200, 37), "turned"},
        {at(400, 200, -123.5), "turned the other way"},
        {at(400, 200, 90), "a right angle"},
        {at(400, 200, 0, -1, 1), "mirrored"},
        {at(400, 200, 20, 2, 0.5), "turned and stretched"},
    };
    for (const Case& c : cases) {
        stage().setTransform(claw.id(), c.t);
        expectSameBounds(claw, c.what);
        expectSameHits(claw, c.what);
    }
}

// A clip swinging to and fro takes the same matrices again, some on another frame.
TEST_F(GeometryCache, ASwingingClipAnswersAsFreshWhenItTurnsBackToAnAngle) {
    ClipRef root = start("Root");
    for (const char* name : {"claw", "blink"}) {
        ClipRef c = root.child(name);
        c.stop();
        for (int swing = 0; swing < 4; ++swing) {
            for (int a = -60; a <= 60; a += 6) {
                const int angle = swing % 2 == 0 ? a : -a;
                c.setRotation(angle);
                if (swing >= 2) c.gotoAndStop(angle % 12 == 0 ? 1 : 2);  // blink's differ
                expectSameBounds(c, name);
                if (angle == 30) expectSameHits(c, name);
            }
        }
    }
}

TEST_F(GeometryCache, AChangedAncestorReachesEveryDescendant) {
    ClipRef root = start("Root");
    ClipRef arm = root.child("arm");
    ClipRef tip = arm.child("tip");
    expectSameBounds(tip, "at first");
    Point before = tip.localToStage({0, 0});
    arm.setRotation(30);
    expectSameBounds(tip, "arm turned");
    expectSameHits(tip, "arm turned");
    Point after = tip.localToStage({0, 0});
    EXPECT_NE(before.x, after.x);
    EXPECT_EQ(after.x, freshMatrix(tip.id()).apply({0, 0}).x);
    arm.setPosition({150, 80});
    root.setY(5);
    expectSameBounds(tip, "arm and root moved");
    expectSameBounds(root, "arm and root moved");
    arm.setHeight(300);
    expectSameBounds(arm, "arm stretched");
    expectSameHits(arm, "arm stretched");
}

TEST_F(GeometryCache, FramesAndChildListsReachEveryAncestor) {
    ClipRef root = start("Root");
    ClipRef blink = root.child("blink");
    expectSameBounds(root, "at first");
    blink.gotoAndStop(2);
    expectSameBounds(blink, "bigger frame");
    expectSameBounds(root, "bigger frame");
    EXPECT_TRUE(blink.hitTest({640, 320}));

    ClipRef extra = stage().createChild(blink.id(), "Claw", "extra");
    extra.setPosition({-300, -250});
    expectSameBounds(root, "child added and moved");
    ClipRef arm = root.child("arm");
    extra.moveInto(arm);
    expectSameBounds(blink, "child moved away");
    expectSameBounds(arm, "child moved in");
    expectSameHits(arm, "child moved in");
    stage().release(extra.id());
    expectSameBounds(arm, "child released");
    expectSameBounds(root, "child released");
}

// Frames that show the same shapes keep the clip's own box; what changes beside them (a
// child placed on one of them, a move) still shows.
TEST_F(GeometryCache, FramesShowingTheSameShapesStillShowWhatElseChanged) {
    SymbolBuilder pulse("Pulse");
    pulse.frames(3);
    pulse.shape(1, 2, Shape::rect(0, 0, 10, 10).filled(Color::rgb(0xff0000)));
    pulse.shape(3, 3, Shape::rect(0, 0, 40, 10).filled(Color::rgb(0xff0000)));
    pulse.place(placed("dot", "Claw", 1, 2, 2, at(200, 100)));
    add(pulse);
    ClipRef root = start("Root");
    ClipRef c = stage().createChild(root.id(), "Pulse", "pulse");
    c.stop();
    expectSameBounds(root, "at first");
    const struct {
        int frame;
        const char* what;
    } steps[] = {{2, "a child placed"},
                 {3, "other shapes, the child gone"},
                 {1, "back"},
                 {2, "the child again"},
                 {1, "the child gone again"}};
    for (const auto& step : steps) {
        c.gotoAndStop(step.frame);
        expectSameBounds(c, step.what);
        expectSameBounds(root, step.what);
        expectSameHits(c, step.what);
        c.setX(c.x() + 7);
        expectSameBounds(c, step.what);
    }
}

// Overlaps, hit tests and hit boxes first look at a box the clip's symbol could ever fill,
// and answer no without the exact bounds when that box misses. The answers must stay the exact
// ones: at the very edges of the bounds, on strokes reaching out of turned shapes, on every frame
// of a tween, and once code has moved a part or added one, when that box no longer holds.
TEST_F(GeometryCache, AnswersRuledOutByTheSymbolsBoxAreTheExactOnes) {
    SymbolBuilder walker("Walker");
    walker.frames(10);
    walker.shape(Shape::line({{0, 0}, {30, 12}}).stroked(Color::rgb(0), 9));
    Placement legs = placed("legs", "Claw", 1, 1, 10, at(0, 0));
    legs.tweenTo = at(120, 40, 90, 2, 0.5);
    walker.place(legs);
    add(walker);
    SymbolBuilder nest("Nest");
    nest.frames(4);
    nest.shape(Shape::ellipse(0, 0, 20, 8).stroked(Color::rgb(0), 12));
    nest.place(placed("walker", "Walker", 1, 1, 0, at(10, 10)));
    nest.place(placed("blink", "Blink", 2, 2, 4, at(50, -60, 15)));
    add(nest);
    SymbolBuilder probe("Probe");
    probe.shape(Shape::rect(0, 0, 10, 10).filled(Color::rgb(0xff0000)));
    add(probe);

    struct Case {
        const char* what;
        void (*change)(Stage&, ClipRef nest);
    };
    const Case cases[] = {
        {"as the timelines placed everything", [](Stage&, ClipRef) {}},
        {"turned, stretched and mirrored",
         [](Stage& s, ClipRef n) { s.setTransform(n.id(), at(400, 240, 30, -1.5, 0.7)); }},
        // Strokes padded by the matrix's greater stretch, across the squashed side.
        {"turned a right angle and squashed",
         [](Stage& s, ClipRef n) { s.setTransform(n.id(), at(400, 240, 90, 3, 0.1)); }},
        {"a grandchild moved by code",
         [](Stage&, ClipRef n) {
             ClipRef legs = n.child("walker").child("legs");
             legs.setPosition({-250, 80});
             legs.setRotation(45);
         }},
        {"a child made by code",
         [](Stage& s, ClipRef n) {
             s.createChild(n.child("walker").id(), "Claw", "extra").setPosition({300, -200});
         }},
    };
    for (const Case& c : cases) {
        ClipRef root = start("Root");
        ClipRef subject = stage().createChild(root.id(), "Nest", "nest");
        subject.setPosition({300, 200});
        ClipRef other = stage().createChild(root.id(), "Probe", "probe");
        c.change(stage(), subject);
        // Moved away and back: the subject's bounds are no longer at hand.
        auto forget = [&] {
            subject.setX(subject.x() + 1);
            subject.setX(subject.x() - 1);
        };
        int differ = 0, overlapsSeen = 0, hitsSeen = 0;
        for (int tick = 0; tick < 14; ++tick) {
            stage().tick();
            const std::optional<Box> b = freshBounds(subject.id());
            ASSERT_TRUE(b) << c.what;
            // The probe just inside and just outside each edge, and far off.
            const double cx = (b->x0 + b->x1) / 2 - 5, cy = (b->y0 + b->y1) / 2 - 5;
            const Point probes[] = {
                {b->x1 - 1e-6, cy},      {b->x1, cy},        {b->x0 - 10 + 1e-6, cy},
                {b->x0 - 10, cy},        {cx, b->y1 - 1e-6}, {cx, b->y1},
                {cx, b->y0 - 10 + 1e-6}, {cx, b->y0 - 10},   {b->x1 + 40, cy}};
            for (Point p : probes) {
                other.setPosition(p);
                forget();
                const bool fresh = overlaps(freshBounds(subject.id()), freshBounds(other.id()));
                overlapsSeen += fresh;
                if (subject.overlaps(other) != fresh) ++differ;
            }
            const double step = std::max(b->width(), b->height()) / 40;
            for (double x = b->x0 - 3; x <= b->x1 + 3; x += step) {
                for (double y = b->y0 - 3; y <= b->y1 + 3; y += step) {
                    forget();
                    const bool fresh = freshHit(subject.id(), {x, y});
                    hitsSeen += fresh;
                    // The hit box, had before the bounds, holds every hit all the same.
                    const std::optional<Box> reach = subject.hitBox();
                    if (fresh && !(reach && reach->contains({x, y}))) ++differ;
                    if (subject.hitTest({x, y}) != fresh) ++differ;
                }
            }
        }
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(overlapsSeen, 0) << c.what;
        EXPECT_GT(hitsSeen, 0) << c.what;
    }
}

// A placed symbol the library did not have, added once the stage has looked at the boxes:
// the child made of it once the old one is gone counts in every answer.
TEST_F(GeometryCache, ASymbolAddedLaterCountsInTheBoxesTestsLookAtFirst) {
    SymbolBuilder holder("Holder");
    holder.frames(2);
    holder.shape(Shape::rect(0, 0, 10, 10).filled(Color::rgb(0xff0000)));
    holder.place(placed("late", "Late", 1, 1, 0, at(200, 0)));
    add(holder);
    SymbolBuilder probe("Probe");
    probe.shape(Shape::rect(0, 0, 10, 10).filled(Color::rgb(0xff0000)));
    add(probe);
    ClipRef root = start("Root");
    // One asked for overlaps, the other for hits, each first once the child is made again.
    ClipRef a = stage().createChild(root.id(), "Holder", "a");
    ClipRef b = stage().createChild(root.id(), "Holder", "b");
    ClipRef other = stage().createChild(root.id(), "Probe", "probe");
    other.setPosition({205, 5});
    for (ClipRef h : {a, b}) {
        h.stop();
        EXPECT_FALSE(h.overlaps(other));
        EXPECT_FALSE(h.hitTest({210, 10}));
    }

    SymbolBuilder late("Late");
    late.shape(Shape::rect(0, 0, 20, 20).filled(Color::rgb(0xff0000)));
    add(late);
    for (ClipRef h : {a, b}) {
        stage().release(h.child("late").id());
        h.gotoAndStop(2);  // places the child again, now of the symbol added
    }
    EXPECT_TRUE(a.overlaps(other));
    EXPECT_TRUE(b.hitTest({210, 10}));
}

}  // namespace
}  // namespace bc::testing
