// What a catch earns on arrival: points by kind, the mystery box's two tables and caps,
// catches in the level's last tick, and the emptied item afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/level/rig.h"

namespace level_test {
namespace {

using bc::Key;

// cuesPlayed() reports in this order, so a test expecting several cues has to list them in the
// same order.
const char* const kCues[] = {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"};

// Cues started by the catch stand on frame 2; the rest still rest on frame 1.
std::vector<std::string> cuesPlayed(Rig& rig) {
    std::vector<std::string> out;
    // A cue counts as played once it has left frame 1. That is why the tests read this right after
    // the catch, before a cue could run on or come round again.
    for (const char* cue : kCues)
        if (rig.part(cue).currentFrame() != 1) out.push_back(cue);
    return out;
}

// One kind of item and the score text it should leave. Here after is text because it is compared
// with the score field on the stage, not with a number.
struct Award {
    const char* name;
    const char* symbol;
    bool kiausis;
    int start;
    const char* after;
};

class KindAward : public ::testing::TestWithParam<Award> {};

TEST_P(KindAward, AddsItsPointsWithTheGoldSound) {
    const Award& a = GetParam();
    Rig rig(itemBelow(a.symbol));
    // Score and bonus go into the run state before start(), because the level sets itself up from
    // there on. Set later, they could miss that set-up.
    rig.run().Score = a.start;
    rig.run().Kiausis = a.kiausis;
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    EXPECT_EQ(rig.score(), a.after);
    // The whole list is compared, so a second cue started by the same catch fails the test as well
    // as a missing one.
    EXPECT_EQ(cuesPlayed(rig), std::vector<std::string>{"AuksiokaGarsus2"});
    EXPECT_EQ(rig.part("AuksiokaGarsus2").currentFrame(), 2);
    EXPECT_FALSE(rig.held(1));
    EXPECT_FALSE(rig.item(1).playing());
    // The level counts on its own score field while it runs. LastTickCatch checks the other half,
    // where the run state receives the total as the level stops.
    EXPECT_EQ(rig.run().Score, a.start) << "the run state hears of it only at the end";
}

// The start scores show that points are added, not assigned: 65 + 10 gives 75, and 7 + 2 gives 9.
// The egg bonus doubles an egg from 50 to 100, so 30 becomes 130, while the small bird still earns
// 10 with the bonus on.
INSTANTIATE_TEST_SUITE_P(Kinds, KindAward,
                         ::testing::Values(Award{"SmallBird", "Priesas1", false, 65, "75"},
                                           Award{"BigBird", "Priesas2", false, 0, "50"},
                                           Award{"Ostrich", "Strutis", false, 0, "5"},
                                           Award{"Chick", "Visciukas", false, 0, "5"},
                                           Award{"BirdWithEggBonus", "Priesas1", true, 0, "10"},
                                           Award{"Egg", "KiausisVienas", false, 0, "50"},
                                           Award{"EggWithEggBonus", "KiausisVienas", true, 30,
                                                 "130"},
                                           Award{"Junk", "Kitkavesa", false, 7, "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what a catch shows: look-only clips that the rules and the scripted player never see

struct Shown {
    std::string symbol;
    std::string text;
};

// The level's unnamed children that show points, front to back of the level.
std::vector<Shown> popsOf(Rig& rig) {
    std::vector<Shown> out;
    for (bc::ClipId id : rig.level().get()->children) {
        bc::ClipRef c = rig.stage().ref(id);
        // A pop-up is told from the level's other children by its empty name together with its
        // symbol prefix. Giving pop-ups a name would hide them from this search and also break the
        // check on named children in CatchShows.
        if (c.name().empty() && c.symbol().starts_with("PointsPop"))
            out.push_back({c.symbol(), c.text()});
    }
    return out;
}

struct PopCase {
    const char* name;
    const char* symbol;
    // Matters only for the box. The bird cases pass 0 and their result does not depend on it.
    double random;  // the box's draw
    int scissors;   // owned before
    Shown shown;
};

class CatchShows : public ::testing::TestWithParam<PopCase> {};

TEST_P(CatchShows, WhatItEarnedWhereItArrived) {
    const PopCase& p = GetParam();
    Rig rig(itemBelow(p.symbol));
    rig.host().random().force({p.random});
    rig.run().KiekZirkliu = p.scissors;
    rig.start();
    // The names are taken after start() and before the shot, so that children placed by the
    // level's set-up are not mistaken for something the catch added.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (bc::ClipId id : rig.level().get()->children)
            names.push_back(rig.stage().ref(id).name());
        return names;
    }();
    ASSERT_TRUE(rig.catchItem(1));
    const std::vector<Shown> pops = popsOf(rig);
    // Exactly one pop-up has to be there. The assertion also guards the reads of pops[0] that
    // follow.
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].symbol, p.shown.symbol);
    EXPECT_EQ(pops[0].text, p.shown.text);
    // Nothing with a name came or went: what the rules look for is as it was.
    std::vector<std::string> named;
    for (bc::ClipId id : rig.level().get()->children)
        if (std::string n = rig.stage().ref(id).name(); !n.empty()) named.push_back(n);
    std::vector<std::string> namedBefore;
    for (const std::string& n : before)
        if (!n.empty()) namedBefore.push_back(n);
    // Both lists are sorted because only the set of names matters here, not the depth order of the
    // children. Duplicates still count, so a second child with an existing name would be noticed.
    std::sort(named.begin(), named.end());
    std::sort(namedBefore.begin(), namedBefore.end());
    EXPECT_EQ(named, namedBefore);
}

// A draw of 0.95 falls in the last tenth, which pays 90 points. A draw of 0.05 falls in the first
// tenth, the scissors, and with five already owned nothing is gained, so the pop-up reads 0
// without a plus sign.
INSTANTIATE_TEST_SUITE_P(
    Catches, CatchShows,
    ::testing::Values(PopCase{"SmallBird", "Priesas1", 0, 0, {"PointsPopSmall", "+10"}},
                      PopCase{"BigBird", "Priesas2", 0, 0, {"PointsPopMid", "+50"}},
                      PopCase{"BoxOfPoints", "Diezevesa", 0.95, 0, {"PointsPopBig", "+90"}},
                      PopCase{
                          "BoxOfScissorsAtTheCap", "Diezevesa", 0.05, 5, {"PointsPopNone", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Time starts the cue TimeRodyti, which already tells the player what the box held, so no points
// clip may appear beside it. This differs from a capped reward, which has no cue and does show a
// pop-up.
TEST(CatchShows, NoPopUpForAGiftWithACueOfItsOwn) {
    Rig rig(itemBelow("Diezevesa"));
    rig.host().random().force({0.15});  // time
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    EXPECT_TRUE(popsOf(rig).empty());
}

enum class Reward { Scissors, Time, Strength, Points };

// One row of the box's tables: r is the tenth in which the draw falls, from 0 to 9, and points
// stays 0 unless the reward is Points.
struct Box {
    int r;
    bool pasaga;
    Reward reward;
    int points;
};

class BoxReward : public ::testing::TestWithParam<Box> {};

TEST_P(BoxReward, FollowsTheTableOfTheHorseshoe) {
    const Box& b = GetParam();
    Rig rig(itemBelow("Diezevesa"));
    // The draw is placed in the middle of its tenth, for example 0.35 for r = 3, so rounding at a
    // boundary cannot move it to a neighbouring row.
    rig.host().random().force({(b.r + 0.5) / 10});
    // Two scissors are below the cap of five, so the scissors row can still add one.
    rig.run().KiekZirkliu = 2;
    rig.run().Pasaga = b.pasaga;
    rig.start();
    rig.key(Key::Down);
    int timerBefore = 0;
    // The loop replaces catchItem() because the timer is needed as it stood just before the
    // arrival tick. When the loop ends, timerBefore holds the reading from the start of that last
    // tick.
    for (int i = 0; i < 200 && !rig.emptied(1); ++i) {
        timerBefore = rig.num("Timeris");
        rig.tick();
    }
    ASSERT_TRUE(rig.emptied(1));
    std::vector<std::string> cues;
    // The arrival tick still takes its own 1 off the timer. With 1000 before it, an ordinary
    // reward leaves 999 and a time reward leaves 999 + 240 = 1239.
    int timer = timerBefore - 1;
    int scissors = 2;
    bool kolba = false;
    std::string score = "0";
    switch (b.reward) {
        case Reward::Points:
            cues = {"AuksiokaGarsus2"};
            score = std::to_string(b.points);
            break;
        case Reward::Scissors:
            cues = {"ZirkliuRodymas"};
            scissors = 3;
            break;
        case Reward::Time:
            cues = {"TimeRodyti"};
            timer += 240;
            break;
        case Reward::Strength:
            cues = {"MoreSpeed"};
            kolba = true;
            break;
    }
    EXPECT_EQ(rig.score(), score);
    EXPECT_EQ(cuesPlayed(rig), cues);
    EXPECT_EQ(rig.num("Timeris"), timer);
    // The display shows whole units of 24 ticks, rounded down: 1239 / 24 is shown as 51.
    EXPECT_EQ(rig.part("Time").text(), std::to_string(timer / 24));
    EXPECT_EQ(rig.run().KiekZirkliu, scissors);
    // Frame 1 stands for no scissors, so the frame is one more than the count.
    EXPECT_EQ(rig.part("Zerkles").currentFrame(), scissors + 1);
    EXPECT_EQ(rig.run().Kolba, kolba);
}

// Both tables cover all ten draws. The horseshoe gives time and strength a second draw each, at 4
// and 3, and its points start at 50 where the plain table starts at 15. Draws 0 to 2 and draw 9
// are the same in both.
std::vector<Box> boxTables() {
    using R = Reward;
    const Box plain[] = {{0, false, R::Scissors, 0}, {1, false, R::Time, 0},
                         {2, false, R::Strength, 0}, {3, false, R::Points, 15},
                         {4, false, R::Points, 21},  {5, false, R::Points, 35},
                         {6, false, R::Points, 40},  {7, false, R::Points, 50},
                         {8, false, R::Points, 60},  {9, false, R::Points, 90}};
    const Box horseshoe[] = {{0, true, R::Scissors, 0}, {1, true, R::Time, 0},
                             {2, true, R::Strength, 0}, {3, true, R::Strength, 0},
                             {4, true, R::Time, 0},     {5, true, R::Points, 50},
                             {6, true, R::Points, 60},  {7, true, R::Points, 70},
                             {8, true, R::Points, 80},  {9, true, R::Points, 90}};
    std::vector<Box> all(std::begin(plain), std::end(plain));
    all.insert(all.end(), std::begin(horseshoe), std::end(horseshoe));
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, BoxReward, ::testing::ValuesIn(boxTables()),
                         [](const auto& info) {
                             // The prefix keeps the names unique, as GoogleTest requires, since
                             // each r occurs once in both tables: Plain3 and Horseshoe3.
                             return (info.param.pasaga ? "Horseshoe" : "Plain") +
                                    std::to_string(info.param.r);
                         });

struct Capped {
    const char* name;
    int r;
    bool pasaga;
    int scissors;
    bool kolba;
};

class CappedReward : public ::testing::TestWithParam<Capped> {};

// A reward the player cannot take is not swapped for another one: the box is emptied, but no cue
// starts and the score, scissors and flask stay as they were.
TEST_P(CappedReward, OnlyEmptiesTheBox) {
    const Capped& c = GetParam();
    Rig rig(itemBelow("Diezevesa"));
    rig.host().random().force({(c.r + 0.5) / 10});
    rig.run().KiekZirkliu = c.scissors;
    rig.run().Kolba = c.kolba;
    rig.run().Pasaga = c.pasaga;
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    EXPECT_TRUE(cuesPlayed(rig).empty());
    EXPECT_EQ(rig.score(), "0");
    EXPECT_EQ(rig.run().KiekZirkliu, c.scissors);
    EXPECT_EQ(rig.part("Zerkles").currentFrame(), c.scissors + 1);
    EXPECT_EQ(rig.run().Kolba, c.kolba);
    EXPECT_FALSE(rig.item(1).child("vista").hitTest({400, 250}));
}

// Draw 3 means strength only with the horseshoe. In the plain table it pays 15 points, so that
// case needs pasaga set.
INSTANTIATE_TEST_SUITE_P(AtTheCap, CappedReward,
                         ::testing::Values(Capped{"ScissorsAtFive", 0, false, 5, false},
                                           Capped{"StrengthWithFlask", 2, false, 1, true},
                                           Capped{"HorseshoeStrengthWithFlask", 3, true, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Updates from the first of play to the catch's arrival, with the shot fired at once.
int arrivalUpdate(const char* symbol) {
    // A separate rig measures the flight, and the callers then set the timer from the result. This
    // works only while the same shot takes the same number of updates in each rig. If the item
    // never arrives the result is 200.
    Rig rig(itemBelow(symbol));
    rig.start();
    rig.key(Key::Down);
    int updates = 0;
    while (!rig.emptied(1) && updates < 200) {
        rig.tick();
        ++updates;
    }
    return updates;
}

TEST(LastTick, ATimeRewardKeepsTheLevelRunningWith240) {
    const int arrival = arrivalUpdate("Diezevesa");
    Rig rig(itemBelow("Diezevesa"));
    rig.host().random().force({0.15});
    rig.start();
    // If the arrival takes N updates, N - 1 of them bring the timer from N to 1. The last one
    // takes it to 0 and adds 240 before the level decides whether to stop, hence exactly 240
    // below.
    rig.rules().Timeris = arrival;  // the box arrives in the tick that starts with 1 left
    rig.key(Key::Down);
    rig.tick(arrival);
    ASSERT_TRUE(rig.emptied(1));
    EXPECT_EQ(rig.num("Timeris"), 240);
    EXPECT_EQ(rig.part("Time").text(), "10");
    // The level's tick handler is still registered, so it did not stop when the timer touched 0.
    EXPECT_EQ(rig.stage().tickHandlerCount(), 1u);
    // After 239 more ticks 1 is left and the board still rests. The next tick uses it up and
    // starts the board.
    rig.tick(239);
    EXPECT_EQ(rig.part("Lentele").currentFrame(), 1);
    rig.tick(1);
    EXPECT_EQ(rig.part("Lentele").currentFrame(), 2);
}

struct Ending {
    const char* name;
    int leftOver;  // ticks left after the arrival's update would have run
    const char* score;
    const char* board;
};

class LastTickCatch : public ::testing::TestWithParam<Ending> {};

TEST_P(LastTickCatch, CountsOnlyIfItArrivesBeforeTheTimerStops) {
    const Ending& e = GetParam();
    const int arrival = arrivalUpdate("Priesas1");
    Rig rig(itemBelow("Priesas1"));
    rig.run().Score = 55;
    rig.start();
    // With 0 left over the timer runs out in the arrival's own update, and the catch still counts:
    // 55 + 10 reaches 65. With -1 it runs out one update earlier, so the bird is still on the rope
    // and the score stays 55.
    rig.rules().Timeris = arrival + e.leftOver;
    rig.key(Key::Down);
    rig.tick(arrival);
    EXPECT_EQ(rig.score(), e.score);
    EXPECT_EQ(std::to_string(rig.run().Score), e.score);
    EXPECT_NE(rig.part(e.board).currentFrame(), 1) << e.board << " started";
    // The stopped level has removed its tick handler. In the -1 case the last tick of the run
    // therefore changes nothing.
    EXPECT_EQ(rig.stage().tickHandlerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Goal65, LastTickCatch,
                         ::testing::Values(Ending{"ArrivesInTheLastTick", 0, "65", "MadeIt"},
                                           Ending{"StillOnTheRope", -1, "55", "Lentele"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Emptied, NeverCaughtAgainNorTurnsTheRopeBack) {
    Rig rig(itemBelow("Priesas1"));
    rig.start();
    ASSERT_TRUE(rig.catchItem(1));
    const bc::Point at{rig.item(1).x(), rig.item(1).y()};
    for (int i = 0; i < 10; ++i) {
        const double before = rig.angle();
        rig.tick();
        // After the catch the rope swings by -3 per update. Ten updates from 0 end at -30, well
        // short of the turn at 72, so any other step would mean that the emptied item had reset
        // the rope.
        ASSERT_EQ(rig.angle(), before - 3) << "swinging freely";
    }
    // Waiting for angle 0 sends the second shot down the line of the first one, straight at the
    // emptied bird.
    ASSERT_TRUE(rig.tickUntil([&] { return rig.angle() == 0; }));
    rig.key(Key::Down);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") == -30; }))
        << "the shot passes the emptied bird and meets the border";
    ASSERT_TRUE(rig.tickUntil([&] { return rig.num("TraukimoGreitis") == 0; }));
    EXPECT_TRUE(rig.emptied(1));
    EXPECT_FALSE(rig.held(1));
    EXPECT_EQ(rig.item(1).x(), at.x);
    EXPECT_EQ(rig.item(1).y(), at.y);
    EXPECT_EQ(rig.score(), "10");
}

TEST(LiveItemAtTheBody, ResetsTheRopeOnEveryUpdate) {
    Layout layout;
    // The item's ring has radius 100, so at y 120 it reaches up to y 20 and overlaps the machine
    // body, which ends at y 60. The item thus touches the body from the first update.
    layout.items[1] = {"Kitkavesa", {400, 120}};
    Rig rig(layout);
    rig.start();
    for (int i = 0; i < 20; ++i) {
        rig.tick();
        // Each reset brings the rope back, so it never gets further than one swing step of 3 from
        // the middle.
        ASSERT_LE(rig.angle(), 3);
        ASSERT_GE(rig.angle(), -3);
    }
    rig.key(Key::Down);
    rig.tick();
    // The shot is undone within its own update: the tongs are back at their resting distance of
    // 100 and nothing is pulled.
    EXPECT_EQ(rig.distance(), 100);
    EXPECT_EQ(rig.num("TraukimoGreitis"), 0);
    EXPECT_FALSE(rig.held(1));
}

}  // namespace
}  // namespace level_test
