#pragma once
// What the display may show next, drawn ahead of need: the children that the timelines of
// the shown clips place on frames they are not on now (the market after a level, the board
// over it, the next level), as they will stand when placed, the nearest frames first. Their
// text is listed, and with shapes their shapes too, each symbol in a node of its own:
// outlining the text and rasterising the small parts is most of what a screen's first frame
// costs, and a canvas can do that in the spare time of the frames before.
#include <cstddef>

#include "render/draw_list.h"

namespace bc {

class Stage;

// At most maxTexts runs, and with shapes at most shapes commands (0: text only); a part that
// moves as it is drawn (its place not known ahead) is left out, and so is text a clip's
// code has yet to set: the art's own is listed.
void drawAhead(const Stage& stage, DrawList& out, std::size_t maxTexts, std::size_t shapes = 0);

}  // namespace bc
