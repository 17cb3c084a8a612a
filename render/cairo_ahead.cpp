#include "render/cairo_ahead.h"

#include "render/ahead_draw.h"

namespace bc {

void AheadOfNeed::spare(const Stage& stage, CairoCanvas& canvas) {
    const bool through = next_ >= ahead_.size() && nextSprite_ >= ahead_.nodes().size();
    if (++frames_ >= kFramesBetweenLooks && through) {
        drawAhead(stage, ahead_, kMostRuns, true);
        next_ = nextSprite_ = 0;
        frames_ = 0;
    }
    if (next_ < ahead_.size()) next_ = canvas.prepare(ahead_, next_, kRunsPerFrame);
    if (nextSprite_ < ahead_.nodes().size())
        nextSprite_ = canvas.prepareSprites(ahead_, nextSprite_, kSpritesPerFrame);
}

}  // namespace bc
