#include "boards/level_complete.h"

#include "platform/clip_ref.h"

namespace bc {

void LevelComplete::frameScript(int frame) {
    if (frame == 1) {
        self().stop();
    } else if (frame == kLastFrame) {
        self().stop();
        // The campaign is two up: clip, level, campaign. Its frame change releases us.
        ClipRef campaign = self().parent(2);
        campaign.gotoAndStop(campaign.currentFrame() + 1);
    }
}

}  // namespace bc
