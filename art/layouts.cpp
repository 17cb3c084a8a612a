// The level layouts. The machine hangs at the top centre and its rope reaches a sector of
// 72 degrees either side of straight down; items stand beyond the reach of the tongs at
// rest. Slot order matters: when two items lie under the tongs, the lower slot is taken.
#include "art/layouts.h"

#include <array>

namespace bc::art::layouts {

namespace {

// Level 1, a sunny meadow: prizes in the open and nothing in their way; the goal needs
// little more than one big bird.
constexpr Slot kLevel1[] = {
    {1, "Priesas2", 300, 245},    {2, "Priesas1", 180, 200},       {3, "Priesas1", 580, 200},
    {4, "Visciukas", 470, 215},   {5, "KiausisVienas", 480, 280},  {6, "Priesas1", 90, 270},
    {7, "Priesas1", 690, 280},    {8, "Visciukas", 230, 320},      {9, "Priesas2", 560, 330},
    {10, "Diezevesa", 410, 300},  {11, "Visciukas", 680, 350},     {12, "Strutis", 340, 372},
    {13, "Medisvesas", 205, 464}, {14, "KiausisVienas", 110, 380}, {15, "Kitkavesa", 540, 420},
    {16, "Priesas1", 160, 330},   {17, "Diezevesa", 760, 250},
};

// Level 2, the farm: a flock of small birds and chicks to pick off quickly, two big birds
// in the middle.
constexpr Slot kLevel2[] = {
    {1, "Priesas1", 250, 190},    {2, "Priesas1", 530, 190},       {3, "Priesas1", 150, 235},
    {4, "Priesas1", 640, 235},    {5, "Visciukas", 360, 232},      {6, "Visciukas", 450, 236},
    {7, "Priesas2", 230, 290},    {8, "Priesas2", 500, 304},       {9, "Priesas1", 80, 300},
    {10, "Priesas1", 720, 300},   {11, "KiausisVienas", 380, 300}, {12, "Visciukas", 150, 340},
    {13, "Visciukas", 670, 340},  {14, "Strutis", 330, 372},       {15, "Kitkavesa", 500, 420},
    {16, "Medisvesas", 600, 462}, {17, "Priesas1", 700, 200},      {18, "Priesas1", 60, 220},
    {19, "Visciukas", 205, 420},  {20, "Diezevesa", 130, 400},     {21, "Kitkavesa", 765, 232},
    {22, "Diezevesa", 765, 330},
};

// Level 3, by the pond: the first trees stand in front of big birds.
constexpr Slot kLevel3[] = {
    {1, "Priesas1", 230, 195},      {2, "Priesas1", 560, 195},       {3, "Medisvesas", 300, 330},
    {4, "Priesas2", 240, 372},      {5, "Priesas1", 110, 260},       {6, "Priesas2", 560, 280},
    {7, "KiausisVienas", 420, 260}, {8, "Visciukas", 170, 320},      {9, "Medisvesas", 520, 440},
    {10, "Priesas2", 600, 360},     {11, "KiausisVienas", 710, 300}, {12, "Diezevesa", 140, 400},
    {13, "Kitkavesa", 380, 420},    {14, "Diezevesa", 740, 230},     {15, "Priesas1", 680, 190},
    {16, "Visciukas", 440, 320},    {17, "Kitkavesa", 80, 320},      {18, "Priesas1", 360, 240},
};

// Level 4, the forest edge: eggs hide behind the trees, big birds sit out wide.
constexpr Slot kLevel4[] = {
    {1, "Priesas1", 250, 196},       {2, "Priesas1", 550, 200},      {3, "Medisvesas", 280, 330},
    {4, "Medisvesas", 530, 335},     {5, "KiausisVienas", 230, 390}, {6, "KiausisVienas", 580, 400},
    {7, "Priesas2", 80, 250},        {8, "Priesas2", 640, 230},      {9, "Priesas2", 360, 290},
    {10, "Diezevesa", 760, 330},     {11, "Kitkavesa", 140, 380},    {12, "Visciukas", 700, 350},
    {13, "KiausisVienas", 420, 220}, {14, "Diezevesa", 160, 300},    {15, "Kitkavesa", 290, 420},
    {16, "Priesas1", 150, 190},      {17, "Strutis", 400, 372},
};

// Level 5, the barn in the afternoon: four big birds; a tree in the middle hides an egg.
constexpr Slot kLevel5[] = {
    {1, "Priesas1", 260, 195},      {2, "Priesas1", 540, 195},      {3, "Priesas2", 60, 250},
    {4, "Priesas2", 640, 235},      {5, "Medisvesas", 330, 340},    {6, "Medisvesas", 620, 455},
    {7, "KiausisVienas", 330, 420}, {8, "KiausisVienas", 665, 330}, {9, "KiausisVienas", 440, 250},
    {10, "Priesas2", 180, 320},     {11, "Priesas2", 480, 310},     {12, "Diezevesa", 430, 380},
    {13, "Diezevesa", 765, 240},    {14, "Kitkavesa", 752, 298},    {15, "Kitkavesa", 220, 230},
    {16, "Visciukas", 520, 430},    {17, "Strutis", 190, 380},
};

// Level 6, the lake at evening: mystery boxes among the prizes, junk near the shore.
constexpr Slot kLevel6[] = {
    {1, "Priesas1", 300, 195},      {2, "Priesas1", 520, 190},      {3, "Priesas2", 70, 300},
    {4, "Priesas2", 600, 260},      {5, "Priesas2", 250, 350},      {6, "Priesas2", 470, 400},
    {7, "KiausisVienas", 420, 260}, {8, "KiausisVienas", 150, 420}, {9, "KiausisVienas", 720, 330},
    {10, "Diezevesa", 340, 262},    {11, "Diezevesa", 540, 310},    {12, "Diezevesa", 330, 420},
    {13, "Medisvesas", 640, 462},   {14, "Medisvesas", 200, 250},   {15, "Kitkavesa", 760, 230},
    {16, "Kitkavesa", 425, 330},    {17, "Visciukas", 590, 190},
};

// Level 7, sunset in the woods: three trees guard the middle and the big birds behind
// them; the easier prizes sit out at the sides.
constexpr Slot kLevel7[] = {
    {1, "Priesas1", 330, 215},       {2, "Medisvesas", 270, 320},
    {3, "Medisvesas", 420, 340},     {4, "Medisvesas", 570, 320},
    {5, "Priesas2", 200, 380},       {6, "Priesas2", 380, 390},
    {7, "Priesas2", 560, 380},       {8, "Priesas2", 70, 250},
    {9, "Priesas2", 660, 240},       {10, "KiausisVienas", 130, 330},
    {11, "KiausisVienas", 690, 330}, {12, "KiausisVienas", 300, 445},
    {13, "KiausisVienas", 480, 445}, {14, "Diezevesa", 190, 220},
    {15, "Diezevesa", 765, 330},     {16, "Kitkavesa", 140, 420},
    {17, "Kitkavesa", 60, 340},
};

// Level 8, dusk: the ostrich runs below two trees; the eggs lie deep, near the bottom.
constexpr Slot kLevel8[] = {
    {1, "Priesas1", 250, 180},       {2, "Medisvesas", 300, 320},
    {3, "Medisvesas", 520, 320},     {4, "Strutis", 380, 372},
    {5, "Priesas2", 60, 330},        {6, "Priesas2", 640, 330},
    {7, "Priesas2", 150, 240},       {8, "Priesas2", 590, 220},
    {9, "Priesas2", 370, 230},       {10, "KiausisVienas", 110, 430},
    {11, "KiausisVienas", 640, 430}, {12, "KiausisVienas", 230, 400},
    {13, "KiausisVienas", 540, 420}, {14, "Diezevesa", 410, 300},
    {15, "Diezevesa", 760, 250},     {16, "Kitkavesa", 220, 320},
    {17, "Kitkavesa", 60, 230},
};

// Level 9, the lantern night: no small fry left; a row of trees hides three big birds.
constexpr Slot kLevel9[] = {
    {1, "Medisvesas", 210, 330},     {2, "Medisvesas", 400, 360},
    {3, "Medisvesas", 590, 330},     {4, "Priesas2", 170, 380},
    {5, "Priesas2", 370, 400},       {6, "Priesas2", 550, 380},
    {7, "Priesas2", 60, 250},        {8, "Priesas2", 660, 230},
    {9, "KiausisVienas", 105, 438},  {10, "KiausisVienas", 660, 432},
    {11, "KiausisVienas", 260, 215}, {12, "KiausisVienas", 495, 215},
    {13, "Diezevesa", 285, 418},     {14, "Diezevesa", 740, 320},
    {15, "Kitkavesa", 495, 422},     {16, "Kitkavesa", 70, 330},
    {17, "Diezevesa", 400, 205},
};

// Level 10, autumn: a rich field, but the ostrich runs across its middle.
constexpr Slot kLevel10[] = {
    {1, "Priesas2", 260, 200},       {2, "Priesas2", 480, 195},      {3, "Priesas2", 60, 290},
    {4, "Priesas2", 640, 290},       {5, "Priesas2", 200, 405},      {6, "Priesas2", 520, 400},
    {7, "KiausisVienas", 420, 420},  {8, "KiausisVienas", 155, 345}, {9, "KiausisVienas", 670, 360},
    {10, "KiausisVienas", 740, 220}, {11, "Diezevesa", 330, 420},    {12, "Diezevesa", 640, 420},
    {13, "Diezevesa", 480, 280},     {14, "Medisvesas", 570, 350},   {15, "Medisvesas", 175, 248},
    {16, "Kitkavesa", 140, 420},     {17, "Strutis", 330, 280},
};

// Level 11, winter: the prizes lie deep in the snow, with junk and trees in front.
constexpr Slot kLevel11[] = {
    {1, "Kitkavesa", 320, 210},      {2, "Kitkavesa", 500, 215},
    {3, "Medisvesas", 210, 320},     {4, "Medisvesas", 600, 320},
    {5, "Priesas2", 130, 375},       {6, "Priesas2", 600, 385},
    {7, "Priesas2", 370, 410},       {8, "Priesas2", 50, 300},
    {9, "Priesas2", 670, 235},       {10, "KiausisVienas", 260, 440},
    {11, "KiausisVienas", 520, 440}, {12, "KiausisVienas", 410, 300},
    {13, "KiausisVienas", 740, 330}, {14, "Diezevesa", 300, 330},
    {15, "Diezevesa", 500, 330},     {16, "Diezevesa", 140, 195},
    {17, "Priesas1", 400, 240},
};

// Level 12, the festival at dawn: four mystery boxes, the ostrich underneath, prizes
// everywhere.
constexpr Slot kLevel12[] = {
    {1, "Diezevesa", 400, 215},      {2, "Priesas2", 200, 260},
    {3, "Priesas2", 540, 250},       {4, "Medisvesas", 230, 420},
    {5, "Medisvesas", 550, 430},     {6, "Priesas2", 60, 330},
    {7, "Priesas2", 620, 335},       {8, "Strutis", 380, 372},
    {9, "KiausisVienas", 120, 430},  {10, "KiausisVienas", 650, 432},
    {11, "KiausisVienas", 740, 250}, {12, "KiausisVienas", 90, 230},
    {13, "Diezevesa", 320, 190},     {14, "Diezevesa", 480, 190},
    {15, "Diezevesa", 420, 300},     {16, "Kitkavesa", 755, 330},
    {17, "Priesas1", 620, 190},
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
