// The grab test and the carry step: which item the tongs take, how fast it comes in, and
// the tree's hold on the rope.
#include <gtest/gtest.h>

#include <string>

#include "tests/level/rig.h"

namespace level_test {
namespace {

using bc::Key;

struct TwoUnder {
    int level;
    int first;  // the lower slot number
    int second;
};

class FirstListed : public ::testing::TestWithParam<TwoUnder> {};

// Both items sit on the same point, so position cannot decide between them and only the order of
// the slot list can.
TEST_P(FirstListed, IsTheOnlyItemGrabbed) {
    const TwoUnder& c = GetParam();
    Layout layout;
    layout.level = c.level;
    layout.items[c.first] = {"Priesas1", {400, 250}};
    layout.items[c.second] = {"Priesas2", {400, 250}};
    Rig rig(layout);
    rig.start();
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.flag("Traukia"); }));
    EXPECT_TRUE(rig.held(c.first));
    EXPECT_FALSE(rig.held(c.second));
    ASSERT_TRUE(rig.tickUntil([&] { return rig.emptied(c.first); }));
    EXPECT_FALSE(rig.emptied(c.second));
    EXPECT_FALSE(rig.held(c.second));
    // Priesas1 is worth 10 and Priesas2 50, so the score also tells which of the two was brought
    // in.
    EXPECT_EQ(rig.score(), "10");
}

// P9 comes before P10: the list is in numeric slot order, not in text order.
INSTANTIATE_TEST_SUITE_P(SlotOrder, FirstListed,
                         ::testing::Values(TwoUnder{1, 9, 10}, TwoUnder{1, 2, 17},
                                           TwoUnder{2, 10, 22}, TwoUnder{3, 1, 18}));

TEST(Grab, EmptyTongsComingBackFromABorderStillGrab) {
    Layout layout;
    // Parked far outside the borders so that the shot goes down without meeting it.
    layout.items[1] = {"Visciukas", {-500, -500}};  // walks into the path later
    Rig rig(layout);
    rig.start();
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") == -30; }))
        << "the shot meets the bottom border";
    EXPECT_FALSE(rig.flag("Traukia"));
    // Empty tongs come back 30 per update, so a point 90 nearer the pivot is about three updates
    // away, well inside the limit of 10 below. Angle 0 puts it on the rope's straight line down.
    const bc::Point ahead = tongsAt(0, rig.distance() - 90);
    rig.item(1).setPosition(ahead);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }, 10));
    EXPECT_TRUE(rig.flag("Traukia"));
    EXPECT_EQ(rig.num("TraukimoGreitis"), -20) << "the catch's speed takes over";
}

struct Carry {
    const char* symbol;
    bool kolba;
    int speed;
    bool turns;  // hangs turned with the rope
};

class CarryStep : public ::testing::TestWithParam<Carry> {};

// The shot is fired before the banner ends, while no update is attached yet to swing the rope. The
// 43 ticks then start play, and the item waits at distance 250 on the same 9 degree line.
TEST_P(CarryStep, ReelsInAtTheItemsSpeed) {
    const Carry& c = GetParam();
    Layout layout;
    layout.angle = 9;  // fired during the banner, so the shot leaves at 9 degrees
    layout.items[1] = {c.symbol, tongsAt(9, 250)};
    Rig rig(layout);
    rig.run().Kolba = c.kolba;
    rig.enter();
    rig.key(Key::Down);
    rig.tick(43);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }));
    for (int i = 0; i < 4; ++i) {
        const double before = rig.distance();
        // Taken before the tick because a carried item is put where the tongs were before that
        // update's move. With speed -13 and a distance of 250, the tongs go to 237 while the item
        // lands on the point for 250.
        const bc::Point tongs = tongsAt(9, before);
        rig.tick();
        EXPECT_EQ(rig.num("TraukimoGreitis"), c.speed);
        EXPECT_DOUBLE_EQ(rig.distance(), before + c.speed);
        EXPECT_DOUBLE_EQ(rig.ropeLength(), rig.distance());
        if (c.speed != 0) {
            EXPECT_NEAR(rig.item(1).x(), tongs.x, 1e-9);
            EXPECT_NEAR(rig.item(1).y(), tongs.y, 1e-9);
        } else {
            EXPECT_EQ(rig.item(1).x(), layout.items[1].at.x) << "a tree stays where it stands";
        }
        // 79 is the rope's 9 degrees plus 70. Kinds that do not turn keep rotation 0.
        EXPECT_EQ(rig.item(1).rotation(), c.turns ? 79 : 0);
    }
    EXPECT_FALSE(rig.part("Gaudytojas/Sniuras/Znyples").visible());
}

// The flask doubles an item's own speed: Strutis goes from -15 to -30 and Kitkavesa from -7 to
// -14. For the tree, twice 0 is still 0, so it holds the rope either way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CarryStep,
    ::testing::Values(Carry{"Visciukas", false, -20, true}, Carry{"Visciukas", true, -40, true},
                      Carry{"KiausisVienas", true, -40, true}, Carry{"Priesas1", false, -13, true},
                      Carry{"Strutis", true, -30, true}, Carry{"Diezevesa", false, -8, false},
                      Carry{"Diezevesa", true, -16, false}, Carry{"Kitkavesa", true, -14, false},
                      Carry{"Medisvesas", false, 0, false}, Carry{"Medisvesas", true, 0, false}),
    [](const auto& info) {
        // The suffix keeps test names unique, since Visciukas, Diezevesa and Medisvesas each
        // appear both with and without the flask.
        return std::string(info.param.symbol) + (info.param.kolba ? "WithFlask" : "");
    });

class GrabTrace : public ::testing::TestWithParam<int> {};

// catchItem() returns only once the item is emptied, so the count covers the whole carry. A result
// of 1 therefore also means the line is not written again on later updates.
TEST_P(GrabTrace, WrittenInLevelsTwoAndThreeOnly) {
    const int level = GetParam();
    Layout layout = itemBelow("Priesas1");
    layout.level = level;
    Rig rig(layout);
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    EXPECT_EQ(rig.traces("traukia"), level == 2 || level == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GrabTrace, ::testing::Values(1, 2, 3, 4, 12));

// Ticks until the tree lets go; returns the updates it held, the grab's own included.
int holdLength(Rig& rig, int slot) {
    // Starts at 1 because the grab's own update has already run when held() first turns true. If
    // the tongs never take the slot, the loop is skipped and 1 comes back; the cap of 500 ends a
    // hold that never lets go.
    int updates = 1;
    rig.tickUntil([&] { return rig.held(slot); });
    while (rig.held(slot) && updates < 500) {
        rig.tick();
        ++updates;
    }
    return updates;
}

// Letting go sets the count back to 120 but leaves Traukia true, and that goes with the tongs
// taking nothing on the way home. The tree keeps its place and its first frame, and its price of 5
// is not paid.
TEST(Tree, HoldsFor120UpdatesThenTheTongsComeBackEmpty) {
    Rig rig(itemBelow("Medisvesas"));
    rig.start();
    rig.key(Key::Down);
    EXPECT_EQ(holdLength(rig, 1), 120);
    EXPECT_EQ(rig.num("TraukimoGreitis"), -30);
    EXPECT_EQ(rig.num("MedzioLaikas"), 120);
    EXPECT_TRUE(rig.flag("Traukia"));
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") == 0; }));
    EXPECT_FALSE(rig.held(1)) << "nothing is grabbed on the way back";
    EXPECT_EQ(rig.item(1).currentFrame(), 1);
    EXPECT_EQ(rig.item(1).x(), 400);
    EXPECT_EQ(rig.item(1).y(), 250);
    EXPECT_EQ(rig.score(), "0");
}

TEST(Tree, AHoldCutShortAt100LeavesTwentyForTheNextTree) {
    Layout layout;
    layout.items[1] = {"Medisvesas", {400, 250}};
    // Off to the side at -30 degrees, so the first shot straight down cannot reach it.
    layout.items[2] = {"Medisvesas", tongsAt(-30, 220)};
    Rig rig(layout);
    rig.run().KiekZirkliu = 1;
    rig.start();
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }));
    // The grab's update took the first unit and these 99 take the rest, so 120 - 100 leaves 20.
    rig.tick(99);
    EXPECT_EQ(rig.num("MedzioLaikas"), 20);
    rig.key(Key::Up);
    rig.tick(9);
    EXPECT_EQ(rig.num("MedzioLaikas"), 20) << "a cut does not re-arm the count";
    // An exact comparison, so the swing has to land on -30 itself and not just pass it. The second
    // tree stands on that line.
    ASSERT_TRUE(rig.tickUntil([&] { return rig.angle() == -30; }));
    rig.key(Key::Down);
    EXPECT_EQ(holdLength(rig, 2), 20);
    EXPECT_EQ(rig.num("MedzioLaikas"), 120);
}

}  // namespace
}  // namespace level_test
