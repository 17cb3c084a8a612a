#pragma once
// Text runs with cairo's own text calls, in the faces of render/type_faces.h.
#include <cairo.h>

#include "render/draw_list.h"

namespace bc {

// Draws t in cr's current user space, already set to the text's box coordinates.
void cairoDrawText(cairo_t* cr, const DrawList& list, const DrawText& t);

}  // namespace bc
