/*
 * Copies the level's goal text into the banner on frame 2, then halts on frame 44 and calls Gogo,
 * which starts the level's ticks.
 */
#include "level/goal_banner.h"

#include "level/level_control.h"
#include "platform/clip_ref.h"

namespace bc {

namespace {
constexpr int kShowGoal = 2;
constexpr int kLast = 44;
}  // namespace

void GoalBanner::frameScript(int frame) {
    if (frame == kShowGoal) {
        self().child("GoalBe").setText(self().parent().child("Goal").text());
    } else if (frame == kLast) {
        self().stop();
        if (auto* level = self().parent().as<LevelControl>()) level->Gogo();
    }
}

}  // namespace bc
