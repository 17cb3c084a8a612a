#pragma once
// The mystery box's two tables of rewards, one row for each draw r = 0 .. 9.
#include <array>

namespace bc {

enum class BoxReward { Scissors, Time, Strength, Points };

struct BoxRow {
    BoxReward reward = BoxReward::Points;
    int points = 0;  // for BoxReward::Points
};

using BoxTable = std::array<BoxRow, 10>;

// With the horseshoe bought, and without.
const BoxTable& horseshoeTable();
const BoxTable& plainTable();

// r from a uniform number in [0, 1): its integer part times 10, kept inside the table.
int boxDraw(double uniform);

}  // namespace bc
