/*
 * Exercises a shared-ownership handle with a payload that reports its births and deaths to an int
 * owned by the test, so object lifetime can be checked as a plain number.
 */
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bc::testing {
namespace {

// Counts how many of its kind are alive.
struct Counted {
    explicit Counted(int& alive, int value = 0) : alive(&alive), value(value) { ++alive; }
    // The moved-from object still runs its destructor, which subtracts one, so a move has to add
    // one to keep the count balanced.
    Counted(Counted&& o) noexcept : alive(o.alive), value(o.value) { ++*alive; }
    ~Counted() { --*alive; }
    int* alive;
    int value;
};

TEST(Shared, TheObjectLivesUntilItsLastHandleGoesWhicheverWayHandlesAreKept) {
    // Declared outside the block so it outlives the handles: the payload's destructor writes
    // through a pointer to it, and the last check reads it afterwards.
    int alive = 0;
    {
        Shared<Counted> first = Shared<Counted>::make(alive, 7);
        EXPECT_EQ(alive, 1);
        std::vector<Shared<Counted>> copies(5, first);
        Shared<Counted> moved = std::move(copies.back());
        copies.pop_back();
        EXPECT_FALSE(copies.empty() || !copies[0]);
        EXPECT_EQ(moved.get(), first.get()) << "copies and moves share the one object";
        EXPECT_EQ(moved->value, 7);
        first = Shared<Counted>();
        copies.clear();
        EXPECT_EQ(alive, 1) << "still held by `moved`";
        moved = moved;  // assigned itself: still held
        EXPECT_EQ(alive, 1);
        EXPECT_EQ((*moved).value, 7);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Shared, AssignmentLetsGoOfTheOldObjectAndHandlesCompareByObject) {
    int alive = 0;
    Shared<const Counted> a = Shared<const Counted>::make(alive, 1);
    Shared<const Counted> b = Shared<const Counted>::make(alive, 2);
    Shared<const Counted> alsoA = a;
    EXPECT_TRUE(a == alsoA);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(alive, 2);
    a = b;
    EXPECT_EQ(alive, 2) << "alsoA still holds the first";
    // The last handle to the object with value 1 lets go here, taking the count from 2 to 1.
    alsoA = b;
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(alsoA->value, 2);
    Shared<const Counted> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_TRUE(none == Shared<const Counted>());
}

}  // namespace
}  // namespace bc::testing
