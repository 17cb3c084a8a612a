#pragma once
// Which music plays, by the screen that shows: the title theme on the menu and over the
// victory board, the market's tune in a market, and in a level the loop of its time of
// day; none over a lost game, where the losing cue rings out alone. Every front end asks
// this once a frame.
#include "app/common/screen.h"
#include "app/sound/music.h"

namespace bc::sound {

// The time of day of level n (1..12), as its sky shows it.
Music levelMusic(int level);
Music musicFor(const Screen& screen);
Music musicFor(Stage& stage);

}  // namespace bc::sound
