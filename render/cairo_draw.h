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

// The joins, caps, fill rule and curve tolerance every drawing of the list is made with:
// a bitmap drawn apart matches the canvas only when drawn with the same.
void setDrawingState(cairo_t* cr);

// Draws commands [first, end) of the list in cr's current user space, which stands for
// stage coordinates scaled to the device. With regions, only the commands that reach into
// one of them are drawn (the caller clips to them); with none, all are. Sprites, in the
// order of their commands, are copied in place of the commands they stand for; with texts,
// outlined text is copied from there where it pays.
void cairoDraw(cairo_t* cr, const DrawList& list, std::span<const Box> regions = {},
               std::size_t first = 0, std::size_t end = SIZE_MAX,
               const std::vector<SpriteUse>* sprites = nullptr, TextSprites* texts = nullptr);

// Ahead of need: the bitmaps cairoDraw would copy the outlined text of the list from,
// through cr's current user space as there, made into texts from command `first` on, and
// the glyphs of the other text put in cairo's cache, until `runs` runs were done. Draws
// nothing in cr; answers the command to go on from (the list's size once it is through).
std::size_t cairoPrepareTexts(cairo_t* cr, const DrawList& list, std::size_t first, int runs,
                              TextSprites& texts);

}  // namespace bc
