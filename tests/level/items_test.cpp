// The eight item clips: their records, and the ostrich's walk.
#include <gtest/gtest.h>

#include <set>

#include "tests/level/rig.h"

namespace level_test {
namespace {

struct Record {
    const char* symbol;
    const char* kas;
    int greitis;
    int kaina;
    bool stops;  // stands still on frame 1
};

class ItemRecord : public ::testing::TestWithParam<Record> {};

// Three ticks take a clip that plays from frame 1 to frame 4, while one that stopped itself is
// still on 1. They fall within the goal banner, so no update has touched the item yet.
TEST_P(ItemRecord, IsSetOnFrameOne) {
    const Record& r = GetParam();
    Layout layout;
    layout.items[1] = {r.symbol, {150, 300}};
    Rig rig(layout);
    rig.enter();
    rig.tick(3);
    Fields f = rig.itemFields(1);
    EXPECT_EQ(std::get<std::string>(f["Kas"]), r.kas);
    EXPECT_EQ(std::get<int>(f["greitis"]), r.greitis);
    EXPECT_EQ(std::get<int>(f["Kaina"]), r.kaina);
    EXPECT_FALSE(std::get<bool>(f["arPagauta"]));
    EXPECT_EQ(rig.item(1).currentFrame(), r.stops ? 1 : 4);
    EXPECT_EQ(rig.item(1).playing(), !r.stops);
}

// greitis is the speed without the flask, negative because it shortens the rope. Of the eight
// kinds only Strutis keeps playing.
INSTANTIATE_TEST_SUITE_P(EightKinds, ItemRecord,
                         ::testing::Values(Record{"Priesas1", "Vista", -13, 10, true},
                                           Record{"Priesas2", "Vista", -8, 50, true},
                                           Record{"Strutis", "Vista", -15, 5, false},
                                           Record{"Visciukas", "Vista", -20, 5, true},
                                           Record{"KiausisVienas", "Kiausinis", -20, 50, true},
                                           Record{"Diezevesa", "Deze", -8, 0, true},
                                           Record{"Kitkavesa", "Kitka", -7, 2, true},
                                           Record{"Medisvesas", "Medis", 0, 5, true}),
                         [](const auto& info) { return std::string(info.param.symbol); });

// The rig's art gives this clip 65 walking frames and no jump of its own, so the return from 64 to
// 1 has to come from the item's behaviour. Reaching frame 65 would fail the upper bound.
TEST(Ostrich, WalksFramesOneToSixtyFourForTheWholeLevel) {
    Layout layout;
    layout.items[1] = {"Strutis", {150, 300}};
    Rig rig(layout);
    rig.start();
    std::set<int> seen;
    int frameOneEntries = 0;
    // Twenty laps of 64 make 1280 ticks, which fits within the 1440 updates of a level. Whole laps
    // also make the count of frame 1 independent of where in the walk the loop begins.
    for (int t = 0; t < 64 * 20; ++t) {
        rig.tick();
        const int frame = rig.item(1).currentFrame();
        seen.insert(frame);
        if (frame == 1) ++frameOneEntries;
        ASSERT_GE(frame, 1);
        ASSERT_LE(frame, 64) << "after tick " << t;
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(frameOneEntries, 20);
    EXPECT_EQ(std::get<std::string>(rig.itemFields(1)["Kas"]), "Vista");
}

TEST(Ostrich, OnceGrabbedStaysOnFrameOneAlsoAfterACutDropsIt) {
    Rig rig(itemBelow("Strutis"));
    // One pair of scissors, so that the Up key below has something to cut with.
    rig.run().KiekZirkliu = 1;
    rig.start();
    ASSERT_GT(rig.item(1).currentFrame(), 1) << "it walks during the goal banner";
    rig.key(bc::Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.held(1); }));
    EXPECT_EQ(rig.item(1).currentFrame(), 1);
    EXPECT_FALSE(rig.item(1).playing());
    rig.tick(2);
    rig.key(bc::Key::Up);
    ASSERT_TRUE(rig.flag("Parviniok"));
    // 100 is not a multiple of 64, so a bird that had started walking again would not happen to be
    // back on frame 1.
    rig.tick(100);
    EXPECT_FALSE(rig.held(1));
    EXPECT_EQ(rig.item(1).currentFrame(), 1);
    EXPECT_FALSE(rig.item(1).playing());
}

}  // namespace
}  // namespace level_test
