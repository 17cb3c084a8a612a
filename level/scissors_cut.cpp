/*
 * Rests on frame 1 until the cut plays it; frame 11 rewinds it, then has the level three parents
 * up reset the claw through Nukirpk.
 */
#include "level/scissors_cut.h"

#include "level/level_control.h"
#include "platform/clip_ref.h"

namespace bc {

namespace {
constexpr int kLast = 11;
constexpr int kLevelUp = 3;  // rope assembly, claw, level
}  // namespace

void ScissorsCut::frameScript(int frame) {
    if (frame == 1) {
        self().stop();
    } else if (frame == kLast) {
        self().gotoAndStop(1);
        if (auto* level = self().parent(kLevelUp).as<LevelControl>()) level->Nukirpk();
    }
}

}  // namespace bc
