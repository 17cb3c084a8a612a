// The window's icon: the application's icon in straight-alpha pixels for SDL.
#include "app/desktop/window_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/register.h"

namespace bc::desktop {
namespace {

// Alpha is the top byte of the pixel, so 0x80402010 gives 0x80, or 128.
std::uint32_t alpha(std::uint32_t pixel) { return pixel >> 24; }

// A rounded square: clear corners, an opaque middle and border, smoothed edges.
TEST(WindowIcon, ARoundedOpaqueSquareWithClearCorners) {
    const int n = kWindowIconSize;
    SymbolLibrary art;
    registerArt(art);
    const std::vector<std::uint32_t> px = appIconPixels(art, n);
    ASSERT_EQ(px.size(), std::size_t(n * n));
    // Pixels lie row by row from the top, so (x, y) is at y * n + x.
    auto at = [&](int x, int y) { return px[std::size_t(y * n + x)]; };
    for (std::uint32_t corner : {at(0, 0), at(n - 1, 0), at(0, n - 1), at(n - 1, n - 1)})
        EXPECT_EQ(corner, 0u);
    EXPECT_EQ(alpha(at(n / 2, n / 2)), 255u);
    EXPECT_EQ(alpha(at(n / 2, 2)), 255u) << "the border runs along the top";
    const auto soft = std::count_if(
        px.begin(), px.end(), [](std::uint32_t p) { return alpha(p) != 0 && alpha(p) != 255; });
    EXPECT_GT(soft, 0) << "edges are smoothed";
}

TEST(WindowIcon, ColoursAreUndoneFromTheirAlpha) {
    struct Case {
        std::uint32_t premultiplied, straight;
    };
    // Each colour is divided by alpha and scaled to 255, rounding to nearest. For 0x80402010 alpha
    // is 128: 64 * 255 / 128 = 127.5 becomes 0x80, 63.75 becomes 0x40 and 31.875 becomes 0x20.
    // Alpha 0 has nothing to divide by and gives 0, and alpha 255 leaves the colour as it was.
    for (const Case& c :
         {Case{0x00000000, 0x00000000}, Case{0xff2b1d14, 0xff2b1d14}, Case{0x80402010, 0x80804020},
          Case{0x40404040, 0x40ffffff}, Case{0x01010000, 0x01ff0000}})
        EXPECT_EQ(straightAlpha(c.premultiplied), c.straight) << std::hex << c.premultiplied;
}

}  // namespace
}  // namespace bc::desktop
