#pragma once
// The part of a freshly drawn bitmap that holds any ink. A bitmap is drawn in a box generous
// enough for whatever it holds, and a clear pixel copies onto the canvas as nothing, so the
// bitmap caches keep only the inked part.
#include <cairo.h>

#include <cstddef>

namespace bc {

struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) by [y0, y1), in pixels
    bool empty() const { return x1 <= x0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// The box around the pixels of an ARGB32 image surface that are not clear (empty: none).
InkBox inkBox(cairo_surface_t* s);

// A cached bitmap's pixels, from the heap. (Mapping the larger ones on their own saved
// 0.35 MB of resident holes, but sprites come and go every frame at 1920x1080, and the
// mappings' page faults cost a sixth of a full redraw there.)
struct BitmapPixels {
    unsigned char* data = nullptr;  // null: none could be had

    static BitmapPixels allocate(std::size_t bytes);
    void shrink(std::size_t bytes);  // keeps the first `bytes`
    void release();
};

// An ARGB32 surface of w x h pixels, rows packed, that owns them from then on; null, with the
// pixels released, when there are none or cairo cannot make one.
cairo_surface_t* surfaceOwning(BitmapPixels pixels, int w, int h);

}  // namespace bc
