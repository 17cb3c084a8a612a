#pragma once
// Text runs with cairo's own text calls, in the faces of render/type_faces.h.
#include <cairo.h>

#include "render/draw_list.h"

namespace bc {

// Draws t in cr's current user space, already set to the text's box coordinates.
void cairoDrawText(cairo_t* cr, const DrawList& list, const DrawText& t);

// The face and the options a run of this face and weight is drawn with, made once.
cairo_font_face_t* cairoFontFace(TextFace face, bool bold);
const cairo_font_options_t* cairoFontOptions();

}  // namespace bc
