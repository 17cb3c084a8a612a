/*
 * Lists what sets each catchable clip apart. Speeds are added to the rope's length, so -20 reels
 * in faster than -7 and the tree's 0 holds still.
 */
#include "level/item_kinds.h"

#include <array>

namespace bc {

namespace {

constexpr std::array<ItemKind, 8> kKinds{{
    {"Priesas1", "Vista", -13, 10, 0},
    {"Priesas2", "Vista", -8, 50, 0},
    {"Strutis", "Vista", -15, 5, 65},
    {"Visciukas", "Vista", -20, 5, 0},
    {"KiausisVienas", "Kiausinis", -20, 50, 0},
    {"Diezevesa", "Deze", -8, 0, 0},
    {"Kitkavesa", "Kitka", -7, 2, 0},
    {"Medisvesas", "Medis", 0, 5, 0},
}};

}  // namespace

std::span<const ItemKind> itemKinds() { return kKinds; }

}  // namespace bc
