#pragma once
// The cairo backend: draws a draw list with cairo. Only the front ends include this.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "render/draw_list.h"

namespace bc {

struct SpriteUse;
class TextSprites;

// Draws commands [first, end) of the list in cr's current user space, which stands for
// stage coordinates scaled to the device. With regions, only the commands that reach into
// one of them are drawn (the caller clips to them); with none, all are. Sprites, in the
// order of their commands, are copied in place of the commands they stand for; with texts,
// outlined text is copied from there where it pays.
void cairoDraw(cairo_t* cr, const DrawList& list, std::span<const Box> regions = {},
               std::size_t first = 0, std::size_t end = SIZE_MAX,
               const std::vector<SpriteUse>* sprites = nullptr, TextSprites* texts = nullptr);

}  // namespace bc
