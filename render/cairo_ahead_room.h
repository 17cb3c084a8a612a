#pragma once
// Bitmaps made ahead of need wait in a budget of their own, made in passes over what may
// show next: room for another is made by dropping those that only earlier passes wanted,
// the oldest pass first. Each entry of `waiting` has a surface, the pass that last wanted
// it and an area that `held` counts.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace bc {

template <class Waiting>
bool makeRoomAhead(Waiting& waiting, std::size_t& held, std::size_t budget, std::uint64_t pass,
                   std::size_t pixels) {
    while (held + pixels > budget) {
        auto stale = waiting.end();
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
            if (it->second.pass < pass &&
                (stale == waiting.end() || it->second.pass < stale->second.pass))
                stale = it;
        if (stale == waiting.end()) return false;
        held -= stale->second.area();
        cairo_surface_destroy(stale->second.surface);
        waiting.erase(stale);
    }
    return true;
}

}  // namespace bc
