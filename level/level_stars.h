#pragma once
// The level-complete board's stars: how well the level went, and lighting them (look only:
// the stars are unnamed clips of the board's star row that no rule reads).
#include "platform/clip_ref.h"

namespace bc {

// One star for reaching the goal; two when the level added a quarter more than its share
// of the goal (what its goal asks beyond the last level's), three at half as much again.
int starsEarned(int added, int share);

// Plays the first `stars` stars of the board's row, which light up in turn.
void lightStars(const ClipRef& board, int stars);

}  // namespace bc
