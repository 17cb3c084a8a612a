#pragma once
// Pictures of the catchable things, one pose per call. Each is drawn around the point the
// tongs hold (the origin). Birds, the chick and the egg are carried turned with the rope
// by 70 degrees more than its angle, so their bodies lie 20 degrees below the horizontal
// from that point, and hang straight down the rope once turned.
#include "art/level_draw.h"

namespace bc::art::lvl {

// phase counts the idle or struggle frames from 0; caught selects the struggle.
Shapes smallBird(int phase, bool caught);
Shapes bigBird(int phase, bool caught);
Shapes ostrich(int phase, bool caught);
Shapes chick(int phase, bool caught);
Shapes egg(int phase, bool caught);
Shapes mysteryBox(int phase, bool caught);
Shapes oldBoot(int phase, bool caught);
Shapes tree(int phase, bool caught);

// Look-only parts drawn over an idle body: the birds' closed eyes, shown as they blink.
Shapes smallBirdLid(int phase, bool caught);
Shapes bigBirdLid(int phase, bool caught);

}  // namespace bc::art::lvl
