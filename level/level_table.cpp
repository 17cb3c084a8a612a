/*
 * Gives each level its goal, slot count, switches and missed-goal board. Goals are running totals:
 * level 2's 120 asks 55 more than level 1's 65.
 */
#include "level/level_table.h"

#include <array>

namespace bc {

namespace {

// Keep the rows in level order without gaps, since Level::Stop finds the previous goal by index.
constexpr std::array<LevelRow, 12> kLevels{{
    {1, 65, 17, false, false, "Lentele"},
    {2, 120, 22, true, true, "Lentele"},
    {3, 201, 18, true, true, "Lentele"},
    {4, 309, 17, false, false, "Lentele"},
    {5, 445, 17, false, false, "Lentele"},
    {6, 607, 17, false, false, "Lentele"},
    {7, 797, 17, false, false, "Lentele"},
    {8, 1013, 17, false, false, "Lentele"},
    {9, 1257, 17, false, false, "Lentele"},
    {10, 1527, 17, false, false, "Lentele"},
    {11, 1720, 17, false, false, "Lentele"},
    {12, 1920, 17, false, false, "finalas"},
}};

}  // namespace

std::span<const LevelRow> levelTable() { return kLevels; }

}  // namespace bc
