/*
 * Draws a list on a canvas made for that one call and saves it; a stage becomes a list first.
 */
#include "render/cairo_png.h"

#include "render/cairo_canvas.h"
#include "render/stage_draw.h"
#include "render/stage_size.h"

namespace bc {

bool writePng(const DrawList& list, const std::string& file) {
    CairoCanvas canvas;
    // Failing here leaves the file untouched, since only savePng is given its name.
    if (!canvas.resize(kDrawWidth, kDrawHeight)) return false;
    canvas.update(list);
    return canvas.savePng(file);
}

bool writePng(const Stage& stage, const std::string& file) {
    DrawList list;
    drawStage(stage, list);
    return writePng(list, file);
}

}  // namespace bc
