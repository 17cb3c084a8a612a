#pragma once
// The twelve level layouts: which item stands in each slot and where (its origin, the point
// the tongs hold, in stage pixels).
#include <span>

namespace bc::art::layouts {

struct Slot {
    int slot;          // Pn
    const char* item;  // item symbol
    double x, y;
};

struct LevelLayout {
    int level;
    const char* background;  // Fonas in level 1, DangusN elsewhere
    std::span<const Slot> slots;
};

std::span<const LevelLayout> levelLayouts();

}  // namespace bc::art::layouts
