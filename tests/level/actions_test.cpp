// Fire and cut: which inputs run them, their guards, what a refused action leaves alone,
// and the inputs going dead when the level stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/level/rig.h"

namespace level_test {
namespace {

using bc::Key;

// Everything a refused action must leave as it was.
struct Snapshot {
    // The level's own fields, compared as a whole.
    Fields level;
    int claw = 0;
    int counter = 0;
    // The pairs left in the run, kept beside the counter's frame so that a change to either one
    // shows.
    int scissors = 0;
    double distance = 0;
    // The default comparison covers every member, so one added later is compared without further
    // work. The distance is compared exactly because a refused action must not move the tongs at
    // all.
    bool operator==(const Snapshot&) const = default;
};

// The values are matched to the members by position. Three neighbours are plain ints, so a swapped
// pair would still compile.
Snapshot snapshot(Rig& rig) {
    return {rig.fields(), rig.part("Gaudytojas").currentFrame(), rig.part("Zerkles").currentFrame(),
            rig.run().KiekZirkliu, rig.distance()};
}

// One state of the claw and whether each action is accepted in it.
struct Guard {
    const char* name;
    std::function<void(Rig&)> reach;  // from a started level with two pairs of scissors
    bool fireTaken;
    bool cutTaken;
};

// The update after the key leaves the shot on its way out, before anything is grabbed.
void shotOut(Rig& rig) {
    rig.key(Key::Down);
    rig.tick(1);
}

// The extra update goes past the one that made the grab, so the catch is being pulled in and not
// merely touched.
void reelingIn(Rig& rig) {
    rig.key(Key::Down);
    rig.tickUntil([&] { return rig.held(1); });
    rig.tick(1);
}

// A cut at rest would be refused, so a shot goes out first. It spends one of the two pairs, and
// the one left means that a second cut is refused for the cut in progress and not for want of
// scissors.
void cutting(Rig& rig) {
    shotOut(rig);
    rig.key(Key::Up);
}

// Waits for the catch and then for its delivery, a full round trip, to show that the guards open
// and close again as they did at the start.
void cameBack(Rig& rig) {
    rig.key(Key::Down);
    rig.tickUntil([&] { return rig.held(1); });
    rig.tickUntil([&] { return rig.emptied(1); });
}

class ActionGuard : public ::testing::TestWithParam<Guard> {};

TEST_P(ActionGuard, FireRefusedOnSaunaOrWhileReelingIn) {
    Rig rig(itemBelow("Priesas1"));
    rig.run().KiekZirkliu = 2;
    rig.start();
    GetParam().reach(rig);
    // Taken once the state is reached, so the comparison sees the effect of the next key alone.
    const Snapshot before = snapshot(rig);
    rig.key(Key::Down);
    if (GetParam().fireTaken) {
        // No update runs between the key and these checks: fire sets the outward speed to 30,
        // stops the swing and puts the claw on sauna right away.
        EXPECT_EQ(rig.num("TraukimoGreitis"), 30);
        EXPECT_EQ(rig.num("SukiojimoGreitis"), 0);
        EXPECT_EQ(rig.part("Gaudytojas").frameLabel(), "sauna");
        EXPECT_FALSE(rig.part("Gaudytojas").playing());
    } else {
        EXPECT_TRUE(snapshot(rig) == before);
    }
}

TEST_P(ActionGuard, CutRefusedWhileSwingingOrCutting) {
    Rig rig(itemBelow("Priesas1"));
    rig.run().KiekZirkliu = 2;
    rig.start();
    GetParam().reach(rig);
    const Snapshot before = snapshot(rig);
    rig.key(Key::Up);
    if (GetParam().cutTaken) {
        EXPECT_TRUE(rig.flag("Parviniok"));
        EXPECT_EQ(rig.num("TraukimoGreitis"), 0);
        // The counter clip steps back one frame for each pair spent, in step with the run's own
        // count.
        EXPECT_EQ(rig.part("Zerkles").currentFrame(), before.counter - 1);
        EXPECT_EQ(rig.run().KiekZirkliu, before.scissors - 1);
        EXPECT_EQ(rig.part("Gaudytojas/Sniuras/Zirkles").currentFrame(), 2);
        EXPECT_TRUE(rig.part("Gaudytojas/Sniuras/Zirkles").playing());
    } else {
        EXPECT_TRUE(snapshot(rig) == before);
    }
}

// Fire is open at rest and closed in the three states in between; cut is open with a shot out or a
// catch coming in. The last function turns each state into the name of its test.
INSTANTIATE_TEST_SUITE_P(States, ActionGuard,
                         ::testing::Values(Guard{"AtRest", [](Rig&) {}, true, false},
                                           Guard{"ShotOut", shotOut, false, true},
                                           Guard{"ReelingIn", reelingIn, false, true},
                                           Guard{"Cutting", cutting, false, false},
                                           Guard{"BackAtRest", cameBack, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a shot out a cut would otherwise be accepted, so the missing scissors are the one reason
// for the refusal.
TEST(Cut, RefusedWithoutScissors) {
    Rig rig(itemBelow("Priesas1"));
    rig.start();
    shotOut(rig);
    const Snapshot before = snapshot(rig);
    rig.key(Key::Up);
    EXPECT_TRUE(snapshot(rig) == before);
    // The snapshot does not hold this clip's frame, so it is checked separately: the cutting
    // animation must not have started.
    EXPECT_EQ(rig.part("Gaudytojas/Sniuras/Zirkles").currentFrame(), 1);
}

TEST(Cut, BeforeAGrabStopsTheTongsAndNineUpdatesLaterTheClawRests) {
    Rig rig(itemBelow("Priesas1"));
    rig.run().KiekZirkliu = 1;
    rig.start();
    rig.key(Key::Down);
    rig.tick(2);
    rig.key(Key::Up);
    EXPECT_EQ(rig.run().KiekZirkliu, 0);
    EXPECT_EQ(rig.part("Zerkles").currentFrame(), 1);
    // Read after the cut, to be compared with the distance eight updates later.
    const double stopped = rig.distance();
    rig.tick(8);
    EXPECT_EQ(rig.distance(), stopped) << "the tongs stay where the cut stopped them";
    EXPECT_TRUE(rig.flag("Parviniok"));
    // The ninth update is the reset: the flag clears, the tongs return to their rest distance of
    // 100, and both claw and scissors go back to frame 1.
    rig.tick(1);
    EXPECT_FALSE(rig.flag("Parviniok"));
    EXPECT_EQ(rig.distance(), 100);
    EXPECT_EQ(rig.part("Gaudytojas").currentFrame(), 1);
    EXPECT_EQ(rig.part("Gaudytojas/Sniuras/Zirkles").currentFrame(), 1);
    EXPECT_FALSE(rig.part("Gaudytojas/Sniuras/Zirkles").playing());
    const double angle = rig.angle();
    rig.tick(1);
    // The swing resumes one update after the reset, by 3 degrees.
    EXPECT_EQ(rig.angle(), angle - 3) << "swinging again";
}

TEST(Cut, AnItemTheStoppedTongsTouchIsGrabbedButCarriedOnlyAfterTheReset) {
    Layout layout;
    layout.items[1] = {"Visciukas", {-500, -500}};  // walks under the tongs later
    Rig rig(layout);
    rig.run().KiekZirkliu = 1;
    rig.start();
    rig.key(Key::Down);
    rig.tick(2);
    rig.key(Key::Up);
    const double stopped = rig.distance();
    // Puts the item exactly where the stopped tongs are, with the rope at angle 0.
    rig.item(1).setPosition(tongsAt(0, stopped));
    rig.tick(1);
    ASSERT_TRUE(rig.held(1));
    const bc::Point grabbed{rig.item(1).x(), rig.item(1).y()};
    // With the grabbing update this makes eight, one short of the reset, so the catch is held but
    // still has no pulling speed.
    rig.tick(7);
    EXPECT_EQ(rig.distance(), stopped);
    EXPECT_EQ(rig.num("TraukimoGreitis"), 0);
    EXPECT_EQ(rig.item(1).y(), grabbed.y) << "not carried while the cut runs";
    rig.tick(1);
    EXPECT_EQ(rig.distance(), 100) << "the cut reset";
    EXPECT_TRUE(rig.held(1)) << "the catch stays on the tongs";
    // The tenth update after the cut is the first to pull, at -20, and the catch then scores its 5
    // as usual.
    rig.tick(1);
    EXPECT_EQ(rig.num("TraukimoGreitis"), -20);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.emptied(1); }));
    EXPECT_EQ(rig.score(), "5");
}

TEST(Cut, OfACarriedBirdLeavesItUprightAndFreeToBeCaughtAgain) {
    Rig rig(itemBelow("Priesas1"));
    rig.run().KiekZirkliu = 1;
    rig.start();
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }));
    // Long enough for the carried bird to be turned to 70 degrees, so that the cut has a rotation
    // to undo.
    rig.tick(3);
    EXPECT_EQ(rig.item(1).rotation(), 70);
    rig.key(Key::Up);
    // Read after the key, so the checks below compare with the place where the cut left the bird,
    // which must not change during the nine updates up to the reset.
    const bc::Point left{rig.item(1).x(), rig.item(1).y()};
    EXPECT_FALSE(rig.held(1));
    EXPECT_EQ(rig.item(1).rotation(), 0);
    rig.tick(9);
    EXPECT_EQ(rig.item(1).x(), left.x);
    EXPECT_EQ(rig.item(1).y(), left.y);
    EXPECT_EQ(rig.score(), "0");
    // The rope swings back over the bird; a shot straight down takes it again.
    ASSERT_TRUE(rig.tickUntil([&] { return rig.angle() == 0; }));
    ASSERT_TRUE(rig.catchItem(1));
    EXPECT_EQ(rig.score(), "10");
}

TEST(Cut, TurnsEveryItemUprightButTheEmptiedOnes) {
    Layout layout = itemBelow("Priesas1");
    // A second item, tilted by 25 degrees and never caught, to show that a cut also straightens
    // items it has nothing to do with.
    layout.items[3] = {"Kitkavesa", {150, 300}, 25};
    Rig rig(layout);
    rig.run().KiekZirkliu = 1;
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    // The caught item keeps the tilt it arrived with. It must not be 0, or the last check could
    // not tell whether the cut had turned it.
    const double arrived = rig.item(1).rotation();
    EXPECT_NE(arrived, 0);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.angle() == 0; }));
    // A new shot is needed because a cut at rest is refused; the single pair is still unspent at
    // this point.
    rig.key(Key::Down);
    rig.tick(1);
    rig.key(Key::Up);
    EXPECT_EQ(rig.item(3).rotation(), 0);
    EXPECT_EQ(rig.item(1).rotation(), arrived);
}

TEST(Fire, DuringTheGoalBannerSendsTheShotOutOnTheFirstUpdate) {
    Rig rig(itemBelow("Priesas1"));
    // Enters the level without waiting for play to start, so the goal banner is still up.
    rig.enter();
    rig.tick(10);
    rig.clickFire();
    // The speeds are set at the click, although nothing moves yet.
    EXPECT_EQ(rig.num("TraukimoGreitis"), 30);
    EXPECT_EQ(rig.num("SukiojimoGreitis"), 0);
    // The distance stays at 100 for 33 updates after the click, and the 34th adds the waiting
    // speed: 100 + 30 = 130.
    rig.tick(33);
    EXPECT_EQ(rig.distance(), 100) << "nothing moves before play starts";
    rig.tick(1);
    EXPECT_EQ(rig.distance(), 130);
}

TEST(Fire, WhileATreeHoldsIsTakenAndTheTreeKeepsTheRopeStill) {
    Rig rig(itemBelow("Medisvesas"));
    rig.start();
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }));
    rig.tick(1);
    const double held = rig.distance();
    // A held tree is not pulled in and the claw is not on sauna, so neither reason to refuse the
    // shot applies.
    rig.key(Key::Down);
    EXPECT_EQ(rig.num("TraukimoGreitis"), 30);
    EXPECT_EQ(rig.part("Gaudytojas").frameLabel(), "sauna");
    // The shot moves the rope once, by 30, and then the tree sets the speed back to 0, so the next
    // update adds nothing.
    rig.tick(1);
    EXPECT_EQ(rig.distance(), held + 30);
    EXPECT_EQ(rig.num("TraukimoGreitis"), 0);
    rig.tick(1);
    EXPECT_EQ(rig.distance(), held + 30);
    const Snapshot before = snapshot(rig);
    rig.key(Key::Down);
    EXPECT_TRUE(snapshot(rig) == before) << "the claw stands on sauna now";
}

// One way of giving input and the action it should run. The tests after the stop use the name and
// the press but not the two flags.
struct Input {
    const char* name;
    std::function<void(Rig&)> press;
    bool fires;
    bool cuts;
};

class Inputs : public ::testing::TestWithParam<Input> {};

TEST_P(Inputs, RunTheirAction) {
    const Input& in = GetParam();
    {
        // At rest and without scissors, so fire is the one action that could be accepted.
        Rig rig(itemBelow("Priesas1"));
        rig.start();
        in.press(rig);
        // Compares two truth values, so an input that should not fire fails the test if it does.
        EXPECT_EQ(rig.num("TraukimoGreitis") == 30, in.fires) << "at rest";
    }
    {
        // A shot is already out and one pair is left, so now cut is the action that could be
        // accepted; a fire input is refused here.
        Rig rig(itemBelow("Priesas1"));
        rig.run().KiekZirkliu = 1;
        rig.start();
        shotOut(rig);
        in.press(rig);
        EXPECT_EQ(rig.flag("Parviniok"), in.cuts) << "with a shot out";
        EXPECT_EQ(rig.run().KiekZirkliu, in.cuts ? 0 : 1);
    }
}

// Left, Right and Space are listed with both flags false to show that they run neither action.
INSTANTIATE_TEST_SUITE_P(
    KeysAndButtons, Inputs,
    ::testing::Values(Input{"Down", [](Rig& r) { r.key(Key::Down); }, true, false},
                      Input{"Up", [](Rig& r) { r.key(Key::Up); }, false, true},
                      Input{"Left", [](Rig& r) { r.key(Key::Left); }, false, false},
                      Input{"Right", [](Rig& r) { r.key(Key::Right); }, false, false},
                      Input{"Space", [](Rig& r) { r.key(Key::Space); }, false, false},
                      Input{"FireButton", [](Rig& r) { r.clickFire(); }, true, false},
                      Input{"CutButton", [](Rig& r) { r.clickCut(); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// After Stop nothing answers: not the keys, and not the buttons, whose cut would spend
// scissors the player bought with the result board already showing.
class AfterStop : public ::testing::TestWithParam<Input> {};

TEST_P(AfterStop, InputDoesNothing) {
    for (bool shot : {false, true}) {
        Rig rig(itemBelow("Priesas1"));
        rig.run().KiekZirkliu = 2;
        rig.start();
        // Play lasts 1440 updates. Two are held back so that a shot fired here is still out when
        // the level stops, which checks the inputs both at rest and in the middle of a shot.
        rig.tick(1440 - 2);
        if (shot) rig.key(Key::Down);
        rig.tick(2);
        // Makes sure that the level has really stopped and shows its result board before the input
        // is tried.
        ASSERT_EQ(rig.stage().tickHandlerCount(), 0u) << "stopped";
        ASSERT_EQ(rig.part("Lentele").currentFrame(), 2);
        const Snapshot before = snapshot(rig);
        GetParam().press(rig);
        // Further updates after the input, to catch an effect that would show late and not at the
        // press.
        rig.tick(20);
        EXPECT_TRUE(snapshot(rig) == before) << (shot ? "with a shot out" : "at rest");
        // The snapshot compares with the moment after the stop; this also shows that no pair was
        // spent before it.
        EXPECT_EQ(rig.run().KiekZirkliu, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndButtons, AfterStop,
    ::testing::Values(Input{"Down", [](Rig& r) { r.key(Key::Down); }, true, false},
                      Input{"Up", [](Rig& r) { r.key(Key::Up); }, false, true},
                      Input{"FireButton", [](Rig& r) { r.clickFire(); }, true, false},
                      Input{"CutButton", [](Rig& r) { r.clickCut(); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks that the handlers are gone from the stage and from both buttons, not just that they do
// nothing when called.
TEST(AfterStop, TheLevelListensToNothing) {
    Rig rig(itemBelow("Priesas1"));
    rig.start();
    rig.tick(1440);
    EXPECT_EQ(rig.stage().stageKeyHandlerCount(), 0u);
    EXPECT_FALSE(rig.stage().listensAny(rig.part("sageatajos").id()));
    EXPECT_FALSE(rig.stage().listensAny(rig.part("sageatasus").id()));
}

}  // namespace
}  // namespace level_test
