#pragma once
// The pictures of the five market goods, centred on (cx, cy); s = 1 is about 80 px tall.
#include "art/screens_kit.h"

namespace bc::art::screens {

Shapes horseshoe(double cx, double cy, double s);
Shapes flask(double cx, double cy, double s);
Shapes egg(double cx, double cy, double s);
Shapes hay(double cx, double cy, double s);
Shapes scissors(double cx, double cy, double s);

}  // namespace bc::art::screens
