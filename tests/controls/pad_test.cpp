// A controller's buttons as the game hears them, in the browser's standard layout as in
// SDL's: the browser's gamepads and the window's controllers must agree.
#include <gtest/gtest.h>

#include "app/controls/input.h"

namespace bc::controls {
namespace {

TEST(Pad, TheStandardLayoutMeansTheSameAsSdls) {
    struct Case {
        int index;  // in a standard Gamepad's buttons
        std::optional<Input> heard;
    };
    const Case cases[] = {
        {0, Input::Confirm}, {1, Input::Cancel}, {2, std::nullopt},  {3, std::nullopt},
        {4, std::nullopt},   {8, Input::Back},   {9, Input::Enter},  {12, Input::Up},
        {13, Input::Down},   {14, Input::Left},  {15, Input::Right}, {16, std::nullopt},
        {17, std::nullopt},  {-1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(padInput(standardPadButton(c.index)), c.heard) << c.index;
}

}  // namespace
}  // namespace bc::controls
