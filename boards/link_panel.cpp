/*
 * Connects a panel's two buttons to their click actions when frame 1 runs.
 */
#include "boards/link_panel.h"

#include "boards/board_services.h"
#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

void LinkPanel::frameScript(int frame) {
    if (frame != 1) return;
    Stage& s = stage();
    // again() is virtual, so the click runs the derived panel's override.
    s.onPointer(self().child("Again").id(), PointerEvent::Click, id(), "again",
                [this] { again(); });
    s.onPointer(self().child("MoreGames").id(), PointerEvent::Click, id(), "moreGames",
                [this] { openMoreGames(stage()); });
}

}  // namespace bc
