// The level layouts. The machine hangs at the top centre and its rope reaches a sector of
// 72 degrees either side of straight down; items stand beyond the reach of the tongs at
// rest. Slot order matters: when two items lie under the tongs, the lower slot is taken.
#include "art/layouts.h"

#include <array>

namespace bc::art::layouts {

namespace {

// Level 1, a sunny meadow: birds in the open, nothing in the way of the prizes.
constexpr Slot kLevel1[] = {
    {1, "Priesas1", 250, 190},      {2, "Priesas1", 520, 185},   {3, "Visciukas", 380, 222},
    {4, "Priesas1", 110, 262},      {5, "Priesas1", 680, 270},   {6, "Priesas2", 230, 290},
    {7, "KiausisVienas", 440, 300}, {8, "Priesas2", 560, 330},   {9, "Visciukas", 120, 330},
    {10, "Diezevesa", 420, 392},    {11, "Kitkavesa", 150, 418}, {12, "Medisvesas", 650, 452},
    {13, "Visciukas", 720, 340},    {14, "KiausisVienas", 560, 430}, {15, "Diezevesa", 300, 400},
    {16, "Kitkavesa", 760, 230},    {17, "Strutis", 250, 360},
};

// Level 2, the farm: a flock of small birds and chicks, a few big ones further out.
constexpr Slot kLevel2[] = {
    {1, "Priesas1", 230, 180},      {2, "Priesas1", 330, 205},   {3, "Priesas1", 470, 205},
    {4, "Priesas1", 570, 180},      {5, "Visciukas", 160, 270},  {6, "Visciukas", 300, 280},
    {7, "Visciukas", 500, 280},     {8, "Visciukas", 640, 270},  {9, "Priesas1", 90, 240},
    {10, "Priesas1", 700, 230},     {11, "Priesas2", 380, 330},  {12, "Priesas2", 150, 360},
    {13, "Diezevesa", 610, 350},    {14, "Kitkavesa", 250, 420}, {15, "Medisvesas", 520, 450},
    {16, "KiausisVienas", 700, 330}, {17, "Priesas1", 250, 330}, {18, "Priesas1", 540, 340},
    {19, "Visciukas", 400, 420},    {20, "Diezevesa", 320, 430}, {21, "Kitkavesa", 650, 430},
    {22, "Strutis", 110, 430},
};

// Level 3, by the pond: the first trees in the way.
constexpr Slot kLevel3[] = {
    {1, "Priesas1", 260, 190},      {2, "Priesas1", 540, 190},   {3, "Medisvesas", 330, 330},
    {4, "Priesas2", 260, 380},      {5, "Priesas1", 120, 260},   {6, "Priesas2", 600, 260},
    {7, "KiausisVienas", 420, 280}, {8, "Visciukas", 200, 300},  {9, "Medisvesas", 560, 420},
    {10, "Priesas2", 470, 380},     {11, "KiausisVienas", 700, 330}, {12, "Diezevesa", 140, 400},
    {13, "Kitkavesa", 380, 430},    {14, "Diezevesa", 640, 440}, {15, "Priesas1", 700, 240},
    {16, "Visciukas", 460, 230},    {17, "Kitkavesa", 90, 330},  {18, "Priesas1", 380, 250},
};

// Level 4, the forest edge: eggs behind the trees.
constexpr Slot kLevel4[] = {
    {1, "Priesas1", 300, 200},      {2, "Priesas1", 500, 200},   {3, "Medisvesas", 250, 320},
    {4, "Medisvesas", 560, 330},    {5, "KiausisVienas", 220, 400}, {6, "KiausisVienas", 600, 420},
    {7, "Priesas2", 380, 300},      {8, "Priesas2", 100, 280},   {9, "Priesas2", 650, 240},
    {10, "Diezevesa", 420, 420},    {11, "Kitkavesa", 140, 360}, {12, "Visciukas", 720, 320},
    {13, "KiausisVienas", 420, 230}, {14, "Diezevesa", 700, 390}, {15, "Kitkavesa", 300, 430},
    {16, "Priesas1", 150, 200},     {17, "Strutis", 460, 350},
};

// Level 5, the barn in the afternoon: big birds out wide.
constexpr Slot kLevel5[] = {
    {1, "Priesas1", 280, 200},      {2, "Priesas1", 520, 200},   {3, "Priesas2", 80, 250},
    {4, "Priesas2", 640, 240},      {5, "Medisvesas", 330, 340}, {6, "Medisvesas", 500, 460},
    {7, "KiausisVienas", 300, 420}, {8, "KiausisVienas", 620, 400}, {9, "KiausisVienas", 420, 250},
    {10, "Priesas2", 180, 320},     {11, "Priesas2", 540, 310},  {12, "Diezevesa", 420, 360},
    {13, "Diezevesa", 140, 420},    {14, "Kitkavesa", 700, 330}, {15, "Kitkavesa", 220, 240},
    {16, "Visciukas", 720, 440},    {17, "Strutis", 380, 400},
};

// Level 6, the lake at evening: boxes scattered among the prizes.
constexpr Slot kLevel6[] = {
    {1, "Priesas1", 300, 190},      {2, "Priesas1", 560, 200},   {3, "Priesas2", 100, 270},
    {4, "Priesas2", 620, 260},      {5, "Priesas2", 250, 330},   {6, "Priesas2", 460, 390},
    {7, "KiausisVienas", 420, 260}, {8, "KiausisVienas", 160, 410}, {9, "KiausisVienas", 680, 380},
    {10, "Diezevesa", 350, 300},    {11, "Diezevesa", 560, 320}, {12, "Diezevesa", 300, 430},
    {13, "Medisvesas", 520, 470},   {14, "Medisvesas", 200, 230}, {15, "Kitkavesa", 620, 440},
    {16, "Kitkavesa", 380, 450},    {17, "Strutis", 80, 330},
};

// Level 7, sunset in the woods: three trees guard the middle.
constexpr Slot kLevel7[] = {
    {1, "Priesas1", 400, 230},      {2, "Medisvesas", 280, 330}, {3, "Medisvesas", 420, 330},
    {4, "Medisvesas", 560, 330},    {5, "Priesas2", 220, 380},   {6, "Priesas2", 380, 400},
    {7, "Priesas2", 560, 410},      {8, "Priesas2", 100, 260},   {9, "Priesas2", 650, 250},
    {10, "KiausisVienas", 160, 340}, {11, "KiausisVienas", 680, 340}, {12, "KiausisVienas", 480, 450},
    {13, "Diezevesa", 260, 210},    {14, "Diezevesa", 560, 200}, {15, "Kitkavesa", 300, 450},
    {16, "Kitkavesa", 720, 420},    {17, "Strutis", 100, 420},
};

// Level 8, dusk: eggs far out at the sides.
constexpr Slot kLevel8[] = {
    {1, "Priesas1", 400, 230},      {2, "Priesas2", 200, 300},   {3, "Priesas2", 540, 290},
    {4, "Priesas2", 90, 380},       {5, "Priesas2", 640, 380},   {6, "Priesas2", 360, 400},
    {7, "KiausisVienas", 80, 270},  {8, "KiausisVienas", 740, 270}, {9, "KiausisVienas", 240, 440},
    {10, "KiausisVienas", 560, 450}, {11, "Medisvesas", 300, 330}, {12, "Medisvesas", 500, 340},
    {13, "Diezevesa", 420, 320},    {14, "Diezevesa", 700, 430}, {15, "Kitkavesa", 260, 220},
    {16, "Kitkavesa", 560, 220},    {17, "Strutis", 150, 200},
};

// Level 9, the lantern night: no small fry left, prizes behind a row of trees.
constexpr Slot kLevel9[] = {
    {1, "Medisvesas", 220, 300},    {2, "Medisvesas", 400, 320}, {3, "Medisvesas", 580, 300},
    {4, "Priesas2", 180, 370},      {5, "Priesas2", 380, 400},   {6, "Priesas2", 560, 380},
    {7, "Priesas2", 80, 260},       {8, "Priesas2", 640, 250},   {9, "Priesas2", 300, 220},
    {10, "KiausisVienas", 120, 440}, {11, "KiausisVienas", 680, 440}, {12, "KiausisVienas", 480, 220},
    {13, "KiausisVienas", 300, 450}, {14, "Diezevesa", 500, 450}, {15, "Diezevesa", 740, 330},
    {16, "Kitkavesa", 420, 200},    {17, "Strutis", 90, 340},
};

// Level 10, autumn: rich, but the ostrich runs across the middle.
constexpr Slot kLevel10[] = {
    {1, "Priesas2", 280, 200},      {2, "Priesas2", 480, 200},   {3, "Priesas2", 90, 280},
    {4, "Priesas2", 650, 280},      {5, "Priesas2", 220, 400},   {6, "Priesas2", 520, 400},
    {7, "KiausisVienas", 420, 420}, {8, "KiausisVienas", 160, 340}, {9, "KiausisVienas", 660, 360},
    {10, "KiausisVienas", 740, 440}, {11, "Diezevesa", 320, 440}, {12, "Diezevesa", 600, 450},
    {13, "Diezevesa", 420, 260},    {14, "Medisvesas", 320, 350}, {15, "Medisvesas", 520, 350},
    {16, "Kitkavesa", 140, 440},    {17, "Strutis", 380, 300},
};

// Level 11, winter: prizes deep in the snow, junk and trees in front.
constexpr Slot kLevel11[] = {
    {1, "Kitkavesa", 300, 220},     {2, "Kitkavesa", 500, 220},  {3, "Medisvesas", 200, 320},
    {4, "Medisvesas", 600, 320},    {5, "Priesas2", 120, 380},   {6, "Priesas2", 640, 390},
    {7, "Priesas2", 380, 410},      {8, "Priesas2", 80, 270},    {9, "Priesas2", 660, 250},
    {10, "KiausisVienas", 260, 440}, {11, "KiausisVienas", 540, 450}, {12, "KiausisVienas", 420, 300},
    {13, "KiausisVienas", 720, 440}, {14, "Diezevesa", 300, 330}, {15, "Diezevesa", 500, 340},
    {16, "Diezevesa", 160, 230},    {17, "Strutis", 420, 360},
};

// Level 12, the festival at dawn: everything at once.
constexpr Slot kLevel12[] = {
    {1, "Diezevesa", 400, 240},     {2, "Priesas2", 220, 260},   {3, "Priesas2", 540, 260},
    {4, "Medisvesas", 300, 350},    {5, "Medisvesas", 520, 350}, {6, "Priesas2", 90, 330},
    {7, "Priesas2", 640, 330},      {8, "Priesas2", 380, 400},   {9, "KiausisVienas", 200, 430},
    {10, "KiausisVienas", 600, 440}, {11, "KiausisVienas", 720, 270}, {12, "KiausisVienas", 100, 230},
    {13, "Diezevesa", 280, 200},    {14, "Diezevesa", 520, 200}, {15, "Diezevesa", 420, 450},
    {16, "Kitkavesa", 740, 420},    {17, "Strutis", 140, 400},
};

constexpr std::array<LevelLayout, 12> kLayouts{{
    {1, "Fonas", kLevel1},     {2, "Dangus2", kLevel2},   {3, "Dangus3", kLevel3},
    {4, "Dangus4", kLevel4},   {5, "Dangus5", kLevel5},   {6, "Dangus6", kLevel6},
    {7, "Dangus7", kLevel7},   {8, "Dangus8", kLevel8},   {9, "Dangus9", kLevel9},
    {10, "Dangus10", kLevel10}, {11, "Dangus11", kLevel11}, {12, "Dangus12", kLevel12},
}};

}  // namespace

std::span<const LevelLayout> levelLayouts() { return kLayouts; }

}  // namespace bc::art::layouts
