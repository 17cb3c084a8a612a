#include "boards/again_panel.h"

#include "boards/board_services.h"
#include "level/level_control.h"
#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

namespace {
constexpr int kLevelDepth = 2;  // panel, board, level
constexpr int kRootDepth = 4;   // ... campaign, root
}  // namespace

void AgainPanel::frameScript(int frame) {
    if (frame != 1) return;
    Stage& s = stage();
    s.onPointer(self().child("Again").id(), PointerEvent::Click, id(), "again",
                [this] { again(); });
    s.onPointer(self().child("MoreGames").id(), PointerEvent::Click, id(), "moreGames",
                [this] { openMoreGames(stage()); });
}

// The root's frame change releases the whole game, this panel with it.
void AgainPanel::again() {
    if (auto* level = self().parent(kLevelDepth).as<LevelControl>()) level->NuoPradziu();
    self().parent(kRootDepth).gotoAndStop(1);
}

}  // namespace bc
