#pragma once
// The game's palette: warm daylight colours with dark outlines, shared by every screen.
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc::art {

inline const Color kOutline = Color::rgb(0x2b1d14);
inline const Color kInk = Color::rgb(0x2b1d14);
inline const Color kWhite = Color::rgb(0xffffff);
inline const Color kCream = Color::rgb(0xfff4d6);
inline const Color kSky = Color::rgb(0x8fd3f4);
inline const Color kSkyDeep = Color::rgb(0x4fa6d8);
inline const Color kGrass = Color::rgb(0x7cc45a);
inline const Color kGrassDark = Color::rgb(0x4f8f3a);
inline const Color kEarth = Color::rgb(0xb9834f);
inline const Color kGold = Color::rgb(0xffc93c);
inline const Color kGoldDark = Color::rgb(0xd99a1e);
inline const Color kRed = Color::rgb(0xe8513f);
inline const Color kRedDark = Color::rgb(0xa8322a);
inline const Color kBlue = Color::rgb(0x3d7bd9);
inline const Color kBlueDark = Color::rgb(0x24539c);
inline const Color kGreen = Color::rgb(0x48b860);
inline const Color kGreenDark = Color::rgb(0x2d7f40);
inline const Color kMetal = Color::rgb(0xb8c2cc);
inline const Color kMetalDark = Color::rgb(0x6c7883);
inline const Color kWood = Color::rgb(0x9c6a3c);
inline const Color kWoodDark = Color::rgb(0x6b4424);
inline const Color kShade = Color{0, 0, 0, 0.25f};
inline const Color kPanel = Color::rgb(0xfff1c9);
inline const Color kPanelEdge = Color::rgb(0xc98b3a);

// A text style with the game's look: the display face, bold, outlined for contrast on any
// background.
inline TextStyle textStyle(const char* text, double size, Color color, TextAlign align, Box box,
                           bool outlined = true) {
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
