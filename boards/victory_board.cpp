#include "boards/victory_board.h"

#include "boards/board_services.h"
#include "campaign/points_text.h"
#include "campaign/run_state.h"
#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

namespace {
constexpr int kCampaignDepth = 2;  // panel, board, campaign
constexpr int kRootDepth = 3;      // ... root

RunState* runStateOf(const ClipRef& campaign) {
    RunStateHolder* holder = campaign.as<RunStateHolder>();
    return holder ? &holder->runState() : nullptr;
}
}  // namespace

// The last level wrote its points into the run state before the campaign came here.
void VictoryBoard::frameScript(int frame) {
    if (frame != kEntryFrame) return;
    showRatingPrompt(stage());
    const RunState* state = runStateOf(self().parent());
    self().child("taska").setText(pointsText(state ? state->Score : 0));
}

// The same clean-up a lost level's Again does, then back to the menu, which releases the
// game with this panel.
void VictoryPanel::again() {
    if (RunState* state = runStateOf(self().parent(kCampaignDepth))) {
        state->clearLevelFlags();
        state->Score = 0;
    }
    self().parent(kRootDepth).gotoAndStop(1);
}

}  // namespace bc
