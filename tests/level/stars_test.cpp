// The level-complete board's stars: one at the goal, two and three for a level that added
// a quarter and a half more than its share of the goal.
#include <gtest/gtest.h>

#include "level/result_boards.h"

namespace level_test {
namespace {

struct StarCase {
    int added, share, stars;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, CountWhatTheLevelAddedAgainstItsShare) {
    const StarCase& c = GetParam();
    EXPECT_EQ(bc::starsEarned(c.added, c.share), c.stars) << c.added << " of " << c.share;
}

INSTANTIATE_TEST_SUITE_P(Edges, Stars,
                         ::testing::Values(StarCase{65, 65, 1}, StarCase{81, 65, 1},
                                           StarCase{82, 65, 2}, StarCase{97, 65, 2},
                                           StarCase{98, 65, 3}, StarCase{400, 65, 3},
                                           // A surplus carried in: the goal met adding little.
                                           StarCase{10, 65, 1}, StarCase{0, 0, 3}));

}  // namespace
}  // namespace level_test
