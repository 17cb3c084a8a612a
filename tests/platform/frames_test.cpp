/*
 * Pins how a clip's timeline behaves: which scripts a frame change runs, which children it keeps,
 * releases or makes again, and how labels, tweens and frame actions take effect. The Frames tests
 * share one set of symbols, and those that check script order clear the log after start() to drop
 * the creation entries. The other tests build their own library, registry and stage, because they
 * need different symbols and no recorder. Frames are numbered from 1 throughout.
 */
#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

class Frames : public RuntimeTest {
protected:
    void SetUp() override {
        // A 4-frame clip: frame 2 labelled "two", frame 4 "four"; child "kid" on frames 1-2.
        SymbolBuilder root("Root");
        root.frames(4).label(2, "two").label(4, "four");
        root.place(placed("kid", "Kid", 1, 1, 2));
        // Same symbol as "kid" but another name and depth, so going from frame 2 to 3 swaps one
        // child for another rather than keeping the clip.
        root.place(placed("late", "Kid", 2, 3, 4));
        add(root);
        SymbolBuilder kid("Kid");
        kid.frames(3);
        add(kid);
        record("Root");
        record("Kid");
    }
};

TEST_F(Frames, CreationRunsChildrenFrameOneScriptsBeforeTheParents) {
    ClipRef root = start("Root");
    EXPECT_EQ(log_, (std::vector<std::string>{"kid:1", "Root:1"}));
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_TRUE(root.playing());
    EXPECT_EQ(root.totalFrames(), 4);
}

TEST_F(Frames, GotoRunsTheTargetScriptBeforeItReturns) {
    ClipRef root = start("Root");
    bool sawLate = false;
    // Set after start(), so the run of frame 1 at creation has already passed. The child is looked
    // up inside the script because a check after the goto could not tell whether it was there in
    // time.
    recorder(root)->onFrame = [&](int f) {
        if (f == 3) sawLate = bool(root.child("late"));
    };
    log_.clear();
    root.gotoAndStop(3);
    EXPECT_TRUE(sawLate) << "children of the target frame exist when its script runs";
    // No "Root:2" here: a jump from 1 to 3 does not run the script of the frame between.
    EXPECT_EQ(log_, (std::vector<std::string>{"late:1", "Root:3"}));
    EXPECT_FALSE(root.child("kid")) << "a child not placed on the new frame is released";
    EXPECT_FALSE(root.playing());
}

TEST_F(Frames, GotoToTheFrameShownOnlySetsPlaying) {
    ClipRef root = start("Root");
    log_.clear();
    // The root is on frame 1 and playing after start(), so the empty log shows that neither its
    // script nor the child's ran again.
    root.gotoAndStop(1);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(root.playing());
    root.gotoAndPlay(1);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(root.playing());
}

TEST_F(Frames, LabelsGotoAndTheTwoQueries) {
    ClipRef root = start("Root");
    root.gotoAndStop("two");
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(root.frameLabel(), "two");
    EXPECT_EQ(root.currentLabel(), "two");
    root.gotoAndStop(3);
    EXPECT_EQ(root.frameLabel(), "") << "frame 3 carries no label";
    EXPECT_EQ(root.currentLabel(), "two") << "most recent label at or before frame 3";
    root.gotoAndPlay("four");
    EXPECT_EQ(root.currentFrame(), 4);
    EXPECT_TRUE(root.playing());
    root.gotoAndStop("nowhere");
    EXPECT_EQ(root.currentFrame(), 4) << "an unknown label does nothing";
    root.gotoAndStop(1);
    // The first label sits on frame 2, so on frame 1 there is none at or before it.
    EXPECT_EQ(root.currentLabel(), "");
}

TEST_F(Frames, ChildrenThatStayKeepTheirState) {
    ClipRef root = start("Root");
    ClipRef kid = root.child("kid");
    kid.setX(42);
    kid.gotoAndStop(3);
    // Frame 2 is still within kid's 1-2 placement, so the position and frame set by code must both
    // survive.
    root.gotoAndStop(2);
    EXPECT_EQ(root.child("kid").id(), kid.id());
    EXPECT_EQ(kid.x(), 42);
    EXPECT_EQ(kid.currentFrame(), 3);
}

// A frame that places what the frame before placed still brings back a child that code
// released, here or where it was shown after a move.
TEST_F(Frames, AReleasedChildComesBackOnTheNextFrameThatPlacesIt) {
    ClipRef root = start("Root");
    // The id is copied before the release, to prove later that the child is a new clip and not the
    // old one back.
    const ClipId first = root.child("kid").id();
    stage().release(first);
    EXPECT_FALSE(root.child("kid"));
    root.gotoAndStop(2);
    ASSERT_TRUE(root.child("kid"));
    EXPECT_NE(root.child("kid").id(), first);

    root.gotoAndStop(3);
    ClipRef late = root.child("late");
    // Takes the clip out of the root's own children, which is why the check below looks it up
    // through the stage.
    late.moveToTop();
    root.gotoAndStop(4);
    EXPECT_EQ(stage().find("late").id(), late.id()) << "kept while shown elsewhere";
    stage().release(late.id());
    // Frames 3 and 4 belong to one placement, so the child has to be made again although no new
    // placement begins here.
    root.gotoAndStop(3);
    ASSERT_TRUE(root.child("late"));
    EXPECT_NE(root.child("late").id(), late.id());
}

// Unnamed placements (look-only decoration) have no name to be found by: each is its own
// clip for as long as its placement lasts, beside named ones of the same symbol.
TEST(UnnamedPlacements, EachIsItsOwnClipWhileItsPlacementLasts) {
    SymbolLibrary library;
    SymbolBuilder root("Root");
    root.frames(3);
    root.place(placement("", "Kid", 1, Transform{10, 0}, 1, 2));
    // No frame range is given here or for "kid"; both are still present on frame 3, the last one.
    root.place(placement("", "Kid", 2, Transform{20, 0}));
    root.place(placement("kid", "Kid", 3, Transform{30, 0}));
    library.add(root.build());
    library.add(SymbolBuilder("Kid").frames(5).build());
    BehaviourRegistry registry;
    HeadlessServices host{HeadlessOptions{}};
    Stage stage(library, registry, host.services());
    ClipRef r = stage.start("Root", "Root");
    // The x positions in child order stand in for names, since two of the clips have none.
    auto xs = [&] {
        std::vector<double> out;
        for (ClipId id : r.get()->children) out.push_back(stage.ref(id).x());
        return out;
    };
    ASSERT_EQ(xs(), (std::vector<double>{10, 20, 30}));
    const ClipId second = r.get()->children[1];
    // Leaves a mark on the unnamed clip: one made afresh would not be on frame 4.
    stage.ref(second).gotoAndStop(4);
    r.gotoAndStop(2);
    EXPECT_EQ(xs(), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(r.get()->children[1], second) << "kept, not made again";
    EXPECT_EQ(stage.ref(second).currentFrame(), 4);
    r.gotoAndStop(3);
    EXPECT_EQ(xs(), (std::vector<double>{20, 30})) << "the first one's placement ended";
    EXPECT_EQ(r.child("kid").x(), 30);
}

TEST_F(Frames, PlayingClipWrapsFromItsLastFrameToFrameOne) {
    ClipRef root = start("Root");
    root.gotoAndPlay(4);
    log_.clear();
    // The root has four frames, so a single tick from frame 4 must wrap.
    stage().tick();
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_TRUE(root.child("kid")) << "frame 1 places kid again";
    EXPECT_FALSE(root.child("late"));
}

TEST(Placement, KeyframesSetTransformsAndTweensInterpolate) {
    HeadlessServices services;
    SymbolLibrary lib;
    BehaviourRegistry reg;
    SymbolBuilder root("Root");
    root.frames(6);
    Placement a;
    a.name = "k";
    a.symbol = "K";
    a.first = 1;
    a.last = 2;
    a.transform.x = 10;
    root.place(a);
    // The copy keeps name and symbol, which is what lets the clip carry over from one keyframe to
    // the next.
    Placement b = a;  // next keyframe of the same child
    b.first = 3;
    b.last = 6;
    b.transform.x = 20;
    b.tweenTo = Transform{60, 0, 0, 1, 1};
    root.place(b);
    lib.add(root.build());
    lib.add(SymbolBuilder("K").build());
    Stage stage(lib, reg, services.services());
    ClipRef r = stage.start("Root", "Root");
    ClipRef k = r.child("k");
    EXPECT_EQ(k.x(), 10);
    // Differs from both keyframes' x (10 and 20), so the checks can tell whose value won.
    k.setX(15);
    r.gotoAndStop(2);
    EXPECT_EQ(k.x(), 15) << "a script's move survives frames of the same placement";
    r.gotoAndStop(3);
    EXPECT_EQ(r.child("k").id(), k.id()) << "same name and symbol: the same clip";
    EXPECT_EQ(k.x(), 20) << "a new keyframe sets the transform";
    r.gotoAndStop(4);
    // Frames 3 to 6 are three steps from 20 to 60, so each adds 40/3: frame 4 gives about 33.33
    // and frame 6 reaches 60.
    EXPECT_NEAR(k.x(), 20 + 40.0 / 3, 1e-9);
    r.gotoAndStop(6);
    EXPECT_NEAR(k.x(), 60, 1e-9);
}

TEST(ArtActions, StopAndGotoOnFrameEntry) {
    HeadlessServices services;
    SymbolLibrary lib;
    BehaviourRegistry reg;
    SymbolBuilder cue("Cue");
    cue.frames(4).stopAt(1).sound(2, "pop").gotoAndStopAt(4, 1);
    lib.add(cue.build());
    Stage stage(lib, reg, services.services());
    ClipRef c = stage.start("Cue", "Cue");
    EXPECT_FALSE(c.playing()) << "frame 1 stops it";
    c.gotoAndPlay(2);
    // The sound is logged by the goto itself, before any tick.
    EXPECT_EQ(services.log().back(), "sound: pop");
    // Two ticks go from 2 to 3 and then to 4, whose action returns the clip to frame 1 within that
    // same tick.
    stage.tick();
    stage.tick();
    EXPECT_EQ(c.currentFrame(), 1) << "frame 4 sends it back to rest";
    EXPECT_FALSE(c.playing());
}

}  // namespace
}  // namespace bc::testing
