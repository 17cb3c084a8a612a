#pragma once
// The part of a freshly drawn bitmap that holds any ink. A bitmap is drawn in a box generous
// enough for whatever it holds, and a clear pixel copies onto the canvas as nothing, so the
// bitmap caches keep only the inked part.
#include <cairo.h>

namespace bc {

struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) by [y0, y1), in pixels
    bool empty() const { return x1 <= x0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// The box around the pixels of an ARGB32 image surface that are not clear (empty: none).
InkBox inkBox(cairo_surface_t* s);

}  // namespace bc
