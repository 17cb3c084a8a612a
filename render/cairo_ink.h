#pragma once
// Bitmaps for the caches, each keeping only its inked part. A bitmap is drawn in a box
// generous enough for whatever it holds, and a clear pixel copies onto the canvas as
// nothing. The inked part is moved to the front of the memory the box was drawn in and the
// rest handed back: no second copy is ever held, so making bitmaps one after another leaves
// no holes the size of their boxes in the heap between the ones kept.
#include <cairo.h>

#include <functional>
#include <optional>

namespace bc {

struct Inked {
    cairo_surface_t* surface = nullptr;  // owns its pixels; null: nothing inked
    int x = 0, y = 0;                    // its top-left in the box
};

// A w x h ARGB32 box, cleared, drawn by `draw`, as its inked part; nothing when no memory
// could be had.
std::optional<Inked> drawInked(int w, int h, const std::function<void(cairo_t*)>& draw);

}  // namespace bc
