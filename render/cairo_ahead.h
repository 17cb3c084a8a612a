#pragma once
// The spare time of a window's frames spent on the next screens: a few runs a frame of the
// text drawAhead lists are outlined into the canvas's bitmaps (or, not outlined, have their
// glyphs made), and a few of its small parts are drawn into sprites, the nearest screens
// first, so that the first frame of a screen copies them rather than drawing them.
// The lists are made again now and then, once the canvas has gone through them.
#include <cstddef>

#include "render/cairo_canvas.h"
#include "render/draw_list.h"

namespace bc {

class Stage;

class AheadOfNeed {
public:
    // An outlined run costs a fraction of a millisecond to a few, a sprite about a tenth;
    // a frame at 60 a second takes about one of its sixteen.
    static constexpr int kRunsPerFrame = 2;
    static constexpr int kSpritesPerFrame = 2;
    static constexpr std::size_t kMostRuns = 256;
    // The parts are listed for the nearest screen or two only: a list of a few screens'
    // shapes would take a megabyte.
    static constexpr std::size_t kMostPartCommands = 512;
    // Frames between two looks at what may show next (the walk costs a little).
    static constexpr int kFramesBetweenLooks = 60;

    // Once a frame that has time to spare, after it is shown.
    void spare(const Stage& stage, CairoCanvas& canvas);

private:
    DrawList texts_;              // the next screens' text
    DrawList parts_;              // the nearest screens' shapes and text, a node for each part
    std::size_t next_ = 0;        // the first command of texts_ not yet gone through
    std::size_t nextSprite_ = 0;  // the first node of parts_ not yet gone through
    int frames_ = kFramesBetweenLooks;
};

}  // namespace bc
