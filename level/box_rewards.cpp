/*
 * Holds the mystery box's two reward tables and turns a random number into a row index, so a
 * reward listed twice comes up twice as often.
 */
#include "level/box_rewards.h"

namespace bc {

namespace {

constexpr BoxRow kScissors{BoxReward::Scissors, 0};
constexpr BoxRow kTime{BoxReward::Time, 0};
constexpr BoxRow kStrength{BoxReward::Strength, 0};
constexpr BoxRow points(int n) { return {BoxReward::Points, n}; }

// Time and Strength fill two rows each here, and the lowest points are 50, not 15.
constexpr BoxTable kHorseshoe{{kScissors, kTime, kStrength, kStrength, kTime, points(50),
                               points(60), points(70), points(80), points(90)}};
constexpr BoxTable kPlain{{kScissors, kTime, kStrength, points(15), points(21), points(35),
                           points(40), points(50), points(60), points(90)}};

}  // namespace

const BoxTable& horseshoeTable() { return kHorseshoe; }
const BoxTable& plainTable() { return kPlain; }

int boxDraw(double uniform) {
    // 0.37 gives row 3; an input of 1.0 would give 10, which the clamp brings back to 9.
    int r = static_cast<int>(uniform * 10);
    if (r < 0) return 0;
    if (r > 9) return 9;
    return r;
}

}  // namespace bc
