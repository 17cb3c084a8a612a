#pragma once
// The part of a freshly drawn bitmap that holds any ink. A bitmap is drawn in a box generous
// enough for whatever it holds, and a clear pixel copies onto the canvas as nothing, so the
// bitmap caches keep only the inked part.
#include <cairo.h>

namespace bc {

// The inked part of s, an ARGB32 image surface, as a surface of its own that holds those
// pixels alone, its top-left at (dx, dy) in s. Null when nothing is inked; s itself,
// referenced, at (0, 0) when all of it is or no memory could be had for the copy.
cairo_surface_t* inkedPart(cairo_surface_t* s, int& dx, int& dy);

}  // namespace bc
