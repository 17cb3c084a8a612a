// The level layouts. The machine hangs at the top centre and its rope reaches a sector of
// 72 degrees either side of straight down; items stand beyond the reach of the tongs at
// rest. Slot order matters: when two items lie under the tongs, the lower slot is taken.
// Each field holds about one and a half times the points its level adds to the goal, so a
// sure hand clears the goal with room to spare and a shaky one has little to waste.
#include "art/layouts.h"

#include <array>

namespace bc::art::layouts {

namespace {

// Level 1, a sunny meadow: small birds and chicks in the open, one big bird in the middle
// and two trees at the bottom with nothing behind them.
constexpr Slot kLevel1[] = {
    {1, "Priesas1", 250, 200},    {2, "Priesas1", 555, 185},    {3, "Visciukas", 385, 250},
    {4, "Priesas1", 120, 255},    {5, "Priesas1", 640, 240},    {6, "Visciukas", 215, 310},
    {7, "Visciukas", 590, 318},   {8, "Priesas2", 345, 315},    {9, "Priesas1", 70, 330},
    {10, "Priesas1", 710, 352},   {11, "Visciukas", 205, 372},  {12, "Visciukas", 545, 392},
    {13, "Strutis", 400, 380},    {14, "Kitkavesa", 590, 436},  {15, "Kitkavesa", 250, 428},
    {16, "Medisvesas", 140, 470}, {17, "Medisvesas", 690, 470},
};

// Level 2, the farm: a flock of small birds and chicks to pick off quickly; the first
// mystery box sits far out on the right, half behind a tree.
constexpr Slot kLevel2[] = {
    {1, "Priesas1", 240, 190},    {2, "Priesas1", 530, 190},    {3, "Visciukas", 385, 245},
    {4, "Priesas1", 110, 235},    {5, "Priesas1", 650, 240},    {6, "Visciukas", 250, 265},
    {7, "Visciukas", 540, 270},   {8, "Priesas1", 415, 305},    {9, "Priesas1", 50, 300},
    {10, "Priesas1", 690, 310},   {11, "Visciukas", 130, 320},  {12, "Visciukas", 640, 335},
    {13, "Strutis", 240, 365},    {14, "Diezevesa", 770, 290},  {15, "Kitkavesa", 530, 420},
    {16, "Kitkavesa", 135, 428},  {17, "Kitkavesa", 560, 360},  {18, "Visciukas", 460, 405},
    {19, "Kitkavesa", 330, 225},  {20, "Medisvesas", 400, 470}, {21, "Medisvesas", 640, 470},
    {22, "Medisvesas", 650, 190},
};

// Level 3, by the pond: the first trees stand in front of the two big birds.
constexpr Slot kLevel3[] = {
    {1, "Medisvesas", 166, 247}, {2, "Priesas2", 30, 340},    {3, "Medisvesas", 655, 262},
    {4, "Priesas2", 705, 325},   {5, "Medisvesas", 400, 460}, {6, "Priesas1", 230, 195},
    {7, "Priesas1", 545, 195},   {8, "Priesas1", 300, 300},   {9, "Priesas1", 520, 310},
    {10, "Visciukas", 385, 240}, {11, "Visciukas", 140, 330}, {12, "Visciukas", 610, 300},
    {13, "Visciukas", 470, 250}, {14, "Kitkavesa", 530, 420}, {15, "Kitkavesa", 610, 400},
    {16, "Kitkavesa", 310, 210}, {17, "Kitkavesa", 480, 340}, {18, "Strutis", 230, 380},
};

// Level 4, the forest edge: two eggs lie half behind trees, a big bird sits far out.
constexpr Slot kLevel4[] = {
    {1, "Priesas1", 250, 196},    {2, "Priesas1", 585, 212},     {3, "Medisvesas", 250, 380},
    {4, "Medisvesas", 570, 392},  {5, "KiausisVienas", 92, 377}, {6, "KiausisVienas", 680, 378},
    {7, "Priesas2", 30, 235},     {8, "Visciukas", 150, 300},    {9, "Visciukas", 615, 280},
    {10, "Kitkavesa", 470, 205},  {11, "Kitkavesa", 520, 428},   {12, "Kitkavesa", 280, 428},
    {13, "Kitkavesa", 660, 238},  {14, "Strutis", 380, 270},     {15, "Visciukas", 135, 190},
    {16, "Medisvesas", 400, 470}, {17, "Medisvesas", 740, 300},
};

// Level 5, the barn in the afternoon: three big birds out wide and deep, each with junk or a
// chick in front; an egg lies low between two trees.
constexpr Slot kLevel5[] = {
    {1, "Medisvesas", 400, 360},  {2, "KiausisVienas", 295, 447}, {3, "Priesas2", 30, 240},
    {4, "Priesas2", 650, 205},    {5, "Priesas2", 110, 355},      {6, "Kitkavesa", 187, 157},
    {7, "Visciukas", 580, 150},   {8, "Kitkavesa", 260, 300},     {9, "Strutis", 540, 265},
    {10, "Medisvesas", 620, 470}, {11, "Kitkavesa", 170, 270},    {12, "Kitkavesa", 460, 200},
    {13, "Kitkavesa", 520, 428},  {14, "Kitkavesa", 700, 300},    {15, "Kitkavesa", 330, 200},
    {16, "Kitkavesa", 755, 320},  {17, "Medisvesas", 245, 470},
};

// Level 6, the lake at evening: one mystery box far out on the left, one deep behind a boot;
// junk along the shore, an egg far down on the right.
constexpr Slot kLevel6[] = {
    {1, "Diezevesa", 40, 250},      {2, "Priesas1", 745, 270},    {3, "Diezevesa", 400, 400},
    {4, "Kitkavesa", 410, 290},     {5, "Priesas2", 170, 330},    {6, "Priesas2", 540, 315},
    {7, "KiausisVienas", 620, 410}, {8, "Visciukas", 500, 220},   {9, "Visciukas", 225, 210},
    {10, "Kitkavesa", 150, 430},    {11, "Kitkavesa", 460, 430},  {12, "Kitkavesa", 225, 385},
    {13, "Kitkavesa", 680, 330},    {14, "Medisvesas", 330, 350}, {15, "Medisvesas", 110, 210},
    {16, "Medisvesas", 670, 200},   {17, "Medisvesas", 560, 470},
};

// Level 7, sunset in the woods: three trees guard the middle and the big birds behind
// them; junk lies in front of the two out at the sides.
constexpr Slot kLevel7[] = {
    {1, "Medisvesas", 280, 300},  {2, "Medisvesas", 400, 340},   {3, "Medisvesas", 520, 300},
    {4, "Priesas2", 263, 424},    {5, "Priesas2", 473, 424},     {6, "Priesas2", 30, 240},
    {7, "Priesas2", 660, 210},    {8, "KiausisVienas", 83, 354}, {9, "Visciukas", 705, 352},
    {10, "Kitkavesa", 187, 157},  {11, "Kitkavesa", 630, 162},   {12, "Medisvesas", 175, 470},
    {13, "Medisvesas", 625, 470}, {14, "Kitkavesa", 130, 290},   {15, "Kitkavesa", 690, 282},
    {16, "Kitkavesa", 750, 260},  {17, "Kitkavesa", 50, 320},
};

// Level 8, dusk: the ostrich runs below two trees; eggs lie out wide and deep in the middle,
// big birds at the far sides.
constexpr Slot kLevel8[] = {
    {1, "Medisvesas", 255, 330},   {2, "Medisvesas", 560, 322},    {3, "Strutis", 380, 338},
    {4, "KiausisVienas", 83, 325}, {5, "KiausisVienas", 400, 443}, {6, "KiausisVienas", 700, 340},
    {7, "Priesas2", 30, 230},      {8, "Priesas2", 670, 205},      {9, "Priesas1", 390, 220},
    {10, "Visciukas", 750, 290},   {11, "Kitkavesa", 185, 230},    {12, "Kitkavesa", 622, 240},
    {13, "Kitkavesa", 280, 430},   {14, "Kitkavesa", 575, 426},    {15, "Kitkavesa", 470, 215},
    {16, "Medisvesas", 150, 470},  {17, "Medisvesas", 675, 470},
};

// Level 9, the lantern night: no small fry; a row of trees half hides three big birds, a row
// of junk stands in front of it, and a mystery box waits far out on the left.
constexpr Slot kLevel9[] = {
    {1, "Medisvesas", 200, 380}, {2, "Medisvesas", 400, 400},   {3, "Medisvesas", 600, 380},
    {4, "Priesas2", 62, 316},    {5, "Priesas2", 674, 316},     {6, "Priesas2", 265, 431},
    {7, "Priesas2", 600, 175},   {8, "KiausisVienas", 90, 250}, {9, "Diezevesa", 30, 225},
    {10, "Kitkavesa", 765, 232}, {11, "Kitkavesa", 300, 220},   {12, "Kitkavesa", 520, 240},
    {13, "Kitkavesa", 200, 225}, {14, "Kitkavesa", 640, 215},   {15, "Kitkavesa", 500, 430},
    {16, "Kitkavesa", 400, 230}, {17, "Kitkavesa", 185, 153},
};

// Level 10, autumn: a rich field of big birds and eggs, but the ostrich runs across its
// middle and junk sits in front of the best.
constexpr Slot kLevel10[] = {
    {1, "Strutis", 330, 260},       {2, "Priesas2", 190, 385},   {3, "Priesas2", 470, 350},
    {4, "Priesas2", 30, 260},       {5, "Priesas2", 690, 250},   {6, "KiausisVienas", 120, 380},
    {7, "KiausisVienas", 640, 398}, {8, "Visciukas", 400, 425},  {9, "Medisvesas", 180, 215},
    {10, "Medisvesas", 640, 228},   {11, "Kitkavesa", 200, 300}, {12, "Kitkavesa", 585, 310},
    {13, "Kitkavesa", 300, 430},    {14, "Kitkavesa", 740, 330}, {15, "Kitkavesa", 90, 310},
    {16, "Kitkavesa", 520, 430},    {17, "Kitkavesa", 480, 220},
};

// Level 11, winter: the prizes lie deep in the snow, with junk and trees in front.
constexpr Slot kLevel11[] = {
    {1, "Priesas2", 120, 360},     {2, "Priesas2", 600, 370},      {3, "Priesas2", 340, 420},
    {4, "KiausisVienas", 50, 320}, {5, "KiausisVienas", 700, 310}, {6, "Priesas1", 480, 430},
    {7, "Kitkavesa", 410, 300},    {8, "Kitkavesa", 230, 270},     {9, "Kitkavesa", 600, 250},
    {10, "Kitkavesa", 200, 180},   {11, "Kitkavesa", 630, 168},    {12, "Kitkavesa", 455, 215},
    {13, "Kitkavesa", 150, 250},   {14, "Medisvesas", 300, 360},   {15, "Medisvesas", 535, 352},
    {16, "Medisvesas", 700, 245},  {17, "Medisvesas", 120, 230},
};

// Level 12, the festival at dawn: four mystery boxes, two far out and two deep either side
// of the ostrich, with trees and junk between.
constexpr Slot kLevel12[] = {
    {1, "Diezevesa", 40, 240},    {2, "Diezevesa", 760, 240},     {3, "Diezevesa", 230, 420},
    {4, "Diezevesa", 590, 412},   {5, "Strutis", 380, 375},       {6, "Priesas2", 110, 230},
    {7, "Priesas2", 630, 215},    {8, "KiausisVienas", 300, 210}, {9, "Kitkavesa", 110, 310},
    {10, "Kitkavesa", 490, 230},  {11, "Kitkavesa", 680, 330},    {12, "Kitkavesa", 400, 300},
    {13, "Kitkavesa", 700, 275},  {14, "Visciukas", 540, 200},    {15, "Medisvesas", 150, 470},
    {16, "Medisvesas", 250, 360}, {17, "Medisvesas", 580, 352},
};

constexpr std::array<LevelLayout, 12> kLayouts{{
    {1, "Fonas", kLevel1},
    {2, "Dangus2", kLevel2},
    {3, "Dangus3", kLevel3},
    {4, "Dangus4", kLevel4},
    {5, "Dangus5", kLevel5},
    {6, "Dangus6", kLevel6},
    {7, "Dangus7", kLevel7},
    {8, "Dangus8", kLevel8},
    {9, "Dangus9", kLevel9},
    {10, "Dangus10", kLevel10},
    {11, "Dangus11", kLevel11},
    {12, "Dangus12", kLevel12},
}};

}  // namespace

std::span<const LevelLayout> levelLayouts() { return kLayouts; }

}  // namespace bc::art::layouts
