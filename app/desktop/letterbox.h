#pragma once
// Where the 800×480 stage sits in a window of any size: as large as fits, centred, the rest
// left as bars; and the way back from a point in the window to a point on the stage.
#include "platform/geometry.h"

namespace bc::desktop {

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the stage's rectangle, in output pixels

    static Letterbox fit(int outputWidth, int outputHeight);
    double scale() const;  // output pixels per stage pixel
    Point toStage(double outputX, double outputY) const;
};

}  // namespace bc::desktop
