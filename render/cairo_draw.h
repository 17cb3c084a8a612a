#pragma once
// The cairo backend: draws a draw list with cairo. Only the front ends include this.
#include <cairo.h>

#include <optional>

#include "platform/geometry.h"
#include "render/draw_list.h"

namespace bc {

// Draws the list in cr's current user space, which stands for stage coordinates. With a
// region, only the commands that reach into it are drawn (the caller clips to it).
void cairoDraw(cairo_t* cr, const DrawList& list, const std::optional<Box>& region = {});

}  // namespace bc
