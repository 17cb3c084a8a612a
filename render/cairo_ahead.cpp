/*
 * Spreads the work over calls: the lists are rebuilt only once both cursors have passed their ends
 * and 60 calls have gone by, and cursors back at 0 make the canvas start new passes.
 */
#include "render/cairo_ahead.h"

#include "render/ahead_draw.h"

namespace bc {

void AheadOfNeed::spare(const Stage& stage, CairoCanvas& canvas) {
    const bool through = next_ >= texts_.size() && nextSprite_ >= parts_.nodes().size();
    if (++frames_ >= kFramesBetweenLooks && through) {
        drawAhead(stage, texts_, kMostRuns);
        drawAhead(stage, parts_, kMostRuns, kMostPartCommands);
        next_ = nextSprite_ = 0;
        frames_ = 0;
    }
    if (next_ < texts_.size()) next_ = canvas.prepare(texts_, next_, kRunsPerFrame);
    if (nextSprite_ < parts_.nodes().size())
        nextSprite_ = canvas.prepareSprites(parts_, nextSprite_, kSpritesPerFrame);
}

}  // namespace bc
