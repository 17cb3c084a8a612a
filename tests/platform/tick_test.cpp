#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

class Ticks : public RuntimeTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.frames(3);
        root.place(placed("a", "Anim", 1, 1, 0));
        root.place(placed("b", "Anim", 2, 1, 0));
        root.place(placed("born", "Anim", 3, 2, 2));
        add(root);
        SymbolBuilder anim("Anim");
        anim.frames(5);
        add(anim);
        record("Root");
        record("Anim");
    }
};

TEST_F(Ticks, HandlersThenAdvanceParentsFirstThenScriptsInOrder) {
    ClipRef root = start("Root");
    log_.clear();
    std::vector<std::string> order;
    stage().onTick(root.id(), "first",
                   [&] { order.push_back("h1 frame " + std::to_string(root.currentFrame())); });
    stage().onTick(root.id(), "second", [&] { order.push_back("h2"); });
    stage().tick();
    EXPECT_EQ(order, (std::vector<std::string>{"h1 frame 1", "h2"}));
    // born is created by root's advance; its frame-1 script runs before root's frame 2;
    // a and b advance after their parent, in depth order.
    EXPECT_EQ(log_, (std::vector<std::string>{"born:1", "Root:2", "a:2", "b:2"}));
    EXPECT_EQ(root.child("born").currentFrame(), 1) << "a clip created this tick does not advance";
}

TEST_F(Ticks, OnlyClipsPlayingAtTheStartAndStillPlayingAdvance) {
    ClipRef root = start("Root");
    ClipRef a = root.child("a");
    ClipRef b = root.child("b");
    a.stop();
    stage().onTick(root.id(), "h", [&] {
        a.play();          // not playing when the tick began
        b.gotoAndStop(1);  // stopped before its turn
    });
    stage().tick();
    EXPECT_EQ(a.currentFrame(), 1);
    EXPECT_EQ(b.currentFrame(), 1);
    stage().offTick(root.id(), "h");
    stage().tick();
    EXPECT_EQ(a.currentFrame(), 2);
}

TEST_F(Ticks, AClipReleasedBeforeItsTurnIsSkippedAndFreedAfterTheTick) {
    ClipRef root = start("Root");
    ClipRef b = root.child("b");
    stage().onTick(root.id(), "h", [&] { stage().release(b.id()); });
    std::size_t before = stage().liveClipCount();
    log_.clear();
    stage().tick();
    EXPECT_FALSE(b);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "b:2"), 0);
    EXPECT_EQ(stage().liveClipCount(), before + 1) << "born created";
    ClipRef again = root.child("b");
    EXPECT_TRUE(again) << "entering a frame creates the placed children that do not exist";
    EXPECT_NE(again.id(), b.id());
    EXPECT_EQ(again.currentFrame(), 1);
}

TEST_F(Ticks, ScriptsOfEnteredFramesSeeTheHandlersWork) {
    ClipRef root = start("Root");
    int seen = 0;
    recorder(root)->onFrame = [&](int f) {
        if (f == 2) seen = int(root.child("a").x());
    };
    stage().onTick(root.id(), "h", [&] { root.child("a").setX(7); });
    stage().tick();
    EXPECT_EQ(seen, 7);
}

// A tick passes by subtrees of single-frame clips once it knows them; a clip moved into
// one, or moved again to where it already is, plays on all the same.
TEST_F(Ticks, AClipMovedIntoASingleFrameSubtreePlaysOn) {
    add(SymbolBuilder("Leaf"));
    SymbolBuilder still("Still");
    still.place(placed("leaf", "Leaf", 1, 1, 1));
    add(still);
    ClipRef root = start("Still");
    ClipRef anim = stage().start("Anim", "anim");
    stage().tick();
    stage().tick();
    ASSERT_EQ(anim.currentFrame(), 3);
    anim.moveInto(root.child("leaf"));
    stage().tick();
    EXPECT_EQ(anim.currentFrame(), 4);
    anim.moveToTop();
    anim.moveToTop();
    stage().tick();
    EXPECT_EQ(anim.currentFrame(), 5);
    EXPECT_EQ(stage().get(anim.id())->parent, stage().top());
}

// A tick keeps the list of clips to advance from the tick before while nothing it depends
// on has changed: any change between two ticks shows in the second one's advances.
TEST_F(Ticks, WhatChangedBetweenTicksShowsInTheNextAdvance) {
    struct Case {
        const char* what;
        void (*change)(Stage&, ClipRef root);
        std::vector<std::string> advanced;  // the scripts run by the second tick
    };
    const Case cases[] = {
        {"nothing", [](Stage&, ClipRef) {}, {"Steady:1", "a:3", "b:4"}},
        {"a stopped", [](Stage&, ClipRef r) { r.child("a").stop(); }, {"Steady:1", "b:4"}},
        {"b stopped, then played by a jump",
         [](Stage&, ClipRef r) {
             r.child("b").stop();
             r.child("b").gotoAndPlay(5);
         },
         {"Steady:1", "a:3", "b:1"}},
        {"a in front of b",
         [](Stage&, ClipRef r) { r.child("a").bringToFront(); },
         {"Steady:1", "b:4", "a:3"}},
        {"a moved to the top",
         [](Stage&, ClipRef r) { r.child("a").moveToTop(); },
         {"Steady:1", "b:4", "a:3"}},
        {"a released",
         [](Stage& s, ClipRef r) { s.release(r.child("a").id()); },
         {"a:1", "Steady:1", "b:4"}},
        {"a child made",
         [](Stage& s, ClipRef r) { s.createChild(r.id(), "Anim", "c"); },
         {"Steady:1", "a:3", "b:4", "c:2"}},
    };
    // Frames that place the same children, so that nothing else changes the tree.
    SymbolBuilder steady("Steady");
    steady.frames(3);
    steady.place(placed("a", "Anim", 1, 1, 0));
    steady.place(placed("b", "Anim", 2, 1, 0));
    add(steady);
    record("Steady");
    for (const Case& c : cases) {
        ClipRef root = start("Steady");
        ClipRef a = root.child("a");
        a.stop();
        stage().tick();  // collected with a stopped
        a.play();
        stage().tick();  // a plays again
        c.change(stage(), root);
        log_.clear();
        stage().tick();
        EXPECT_EQ(log_, c.advanced) << c.what;
    }
}

}  // namespace
}  // namespace bc::testing
