/*
 * Spreads the work on coming text over frames: a list is drawn ahead only when the last is used up
 * and enough frames have passed, then prepared in slices from next_.
 */
#include "render/cairo_text_ahead.h"

#include "render/ahead_draw.h"

namespace bc {

void TextAhead::spare(const Stage& stage, CairoCanvas& canvas) {
    if (++frames_ >= kFramesBetweenLooks && next_ >= ahead_.size()) {
        drawAhead(stage, ahead_, kMostRuns);
        next_ = 0;
        frames_ = 0;
    }
    if (next_ < ahead_.size()) next_ = canvas.prepare(ahead_, next_, kRunsPerFrame);
}

}  // namespace bc
