#pragma once
// The eight catchable item clips and the record each sets on its first frame.
#include <span>
#include <string_view>

namespace bc {

struct ItemKind {
    std::string_view symbol;
    std::string_view tag;  // Kas: Vista, Deze, Kiausinis, Kitka or Medis
    int greitis = 0;       // rope speed while held, pixels per tick
    int kaina = 0;         // base value in points
    // Frame that loops back to frame 1, 0 for items that stand still. The frame after it
    // is the emptied frame, reached only by a jump.
    int loopFrame = 0;
};

std::span<const ItemKind> itemKinds();

}  // namespace bc
