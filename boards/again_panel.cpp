#include "boards/again_panel.h"

#include "level/level_control.h"
#include "platform/clip_ref.h"

namespace bc {

namespace {
constexpr int kLevelDepth = 2;  // panel, board, level
constexpr int kRootDepth = 4;   // ... campaign, root
}  // namespace

void AgainPanel::again() {
    if (auto* level = self().parent(kLevelDepth).as<LevelControl>()) level->NuoPradziu();
    self().parent(kRootDepth).gotoAndStop(1);
}

}  // namespace bc
