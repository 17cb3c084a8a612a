/*
 * Turns pointer events into hover() and click() calls on the derived overlay, pairing a release
 * with the button pressed before it.
 */
#include "app/desktop/services/overlay_pointer.h"

namespace bc::desktop {

bool OverlayPointer::pointerMove(Point stagePoint) {
    if (!overlayShown()) return false;
    hover(buttonAt(stagePoint));
    return true;
}

bool OverlayPointer::pointerDown(Point stagePoint) {
    if (!overlayShown()) return false;
    pressed_ = buttonAt(stagePoint);
    return true;
}

bool OverlayPointer::pointerUp(Point stagePoint) {
    if (!overlayShown()) return false;
    const OverlayButton released = buttonAt(stagePoint);
    const bool clicked = released == pressed_ && released != OverlayButton::None;
    // The press ends here, hit or miss, so a later release alone clicks nothing.
    pressed_ = OverlayButton::None;
    if (clicked) click(released);
    return true;
}

}  // namespace bc::desktop
