#pragma once
// What the result boards show beyond the rules: the level-complete board's stars (how well
// the level went, and lighting them) and the badge's dim. Look only: the stars and the
// veil are unnamed clips that no rule reads.
#include "platform/clip_ref.h"

namespace bc {

// One star for reaching the goal; two when the level added a quarter more than its share
// of the goal (what its goal asks beyond the last level's), three at half as much again.
int starsEarned(int added, int share);

// Plays the first `stars` stars of the board's row, which light up in turn.
void lightStars(const ClipRef& board, int stars);

// The level badge stands over the level: its veil dims it with the board shown, the
// level-complete one (made) or the game-over one.
void veilBadge(const ClipRef& level, bool made);

}  // namespace bc
