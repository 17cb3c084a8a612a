#pragma once
#include <cstdint>

namespace bc {

// A handle to a clip: stays safe to hold after the clip is gone (lookups then fail).
struct ClipId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a clip
    bool valid() const { return generation != 0; }
    friend bool operator==(ClipId a, ClipId b) {
        return a.index == b.index && a.generation == b.generation;
    }
    friend bool operator!=(ClipId a, ClipId b) { return !(a == b); }
};

}  // namespace bc
