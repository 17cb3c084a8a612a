/*
 * Works out a level's stars and plays the look-only clips that go with a result. Level::Stop calls
 * it when it shows a board; if a clip is not found, nothing is played.
 */
#include "level/result_boards.h"

#include "platform/stage.h"

namespace bc {

int starsEarned(int added, int share) {
    if (share <= 0) return 3;
    // In whole numbers: added >= 1.25 share, added >= 1.5 share.
    if (4 * added >= 6 * share) return 3;
    // For a share of 65, 82 points give two stars (328 against 325) and 98 give three (392 against
    // 390).
    if (4 * added >= 5 * share) return 2;
    return 1;
}

void lightStars(const ClipRef& board, int stars) {
    Stage* stage = board.stage();
    const Clip* row = board.child("stars").get();
    if (!stage || !row) return;
    const std::vector<ClipId> each = row->children;  // unnamed, left to right
    for (int i = 0; i < stars && i < static_cast<int>(each.size()); ++i)
        stage->gotoAndPlay(each[static_cast<std::size_t>(i)], 2);
}

void veilBadge(const ClipRef& level, bool made) {
    Stage* stage = level.stage();
    const Clip* campaign = level.parent().get();
    if (!stage || !campaign) return;
    // The veil has no name, so it is found by its symbol among the campaign's children.
    for (ClipId id : campaign->children) {
        const Clip* c = stage->get(id);
        if (c && c->name.empty() && c->symbol && c->symbol->name == "BadgeVeil")
            stage->gotoAndPlay(id, made ? "made" : "missed");
    }
}

}  // namespace bc
