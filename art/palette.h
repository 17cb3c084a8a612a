#pragma once
// The game's palette: warm daylight colours with dark outlines, shared by every screen.
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc::art {

// A colour from 0xRRGGBB as Color::rgb makes it, worked out as the program is compiled, so
// that the palette and the art's tables of colours are plain constants.
constexpr Color rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            alpha};
}

inline constexpr Color kOutline = rgb(0x2b1d14);
inline constexpr Color kInk = rgb(0x2b1d14);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kCream = rgb(0xfff4d6);
inline constexpr Color kSky = rgb(0x8fd3f4);
inline constexpr Color kSkyDeep = rgb(0x4fa6d8);
inline constexpr Color kGrass = rgb(0x7cc45a);
inline constexpr Color kGrassDark = rgb(0x4f8f3a);
inline constexpr Color kEarth = rgb(0xb9834f);
inline constexpr Color kGold = rgb(0xffc93c);
inline constexpr Color kGoldDark = rgb(0xd99a1e);
inline constexpr Color kRed = rgb(0xe8513f);
inline constexpr Color kRedDark = rgb(0xa8322a);
inline constexpr Color kBlue = rgb(0x3d7bd9);
inline constexpr Color kBlueDark = rgb(0x24539c);
inline constexpr Color kGreen = rgb(0x48b860);
inline constexpr Color kGreenDark = rgb(0x2d7f40);
inline constexpr Color kMetal = rgb(0xb8c2cc);
inline constexpr Color kMetalDark = rgb(0x6c7883);
inline constexpr Color kWood = rgb(0x9c6a3c);
inline constexpr Color kWoodDark = rgb(0x6b4424);
inline constexpr Color kShade = Color{0, 0, 0, 0.25f};
inline constexpr Color kPanel = rgb(0xfff1c9);
inline constexpr Color kPanelEdge = rgb(0xc98b3a);

// A text style with the game's look: the display face, bold, outlined for contrast on any
// background.
inline TextStyle textStyle(const char* text, double size, const Color& color, TextAlign align,
                           const Box& box, bool outlined = true) {
    TextStyle t;
    t.text = text;
    t.size = size;
    t.color = color;
    t.align = align;
    t.bold = true;
    t.face = TextFace::Display;
    t.box = box;
    if (outlined) {
        t.outline = kOutline;
        t.outlineWidth = size / 8;
    }
    return t;
}

}  // namespace bc::art
