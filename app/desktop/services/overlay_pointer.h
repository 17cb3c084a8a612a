#pragma once
// The pointer on a modal overlay: while it shows it takes every event, lights the button
// under the pointer, and clicks a button pressed and released on it.
#include "app/desktop/services/overlay_model.h"
#include "platform/geometry.h"

namespace bc::desktop {

class OverlayPointer {
public:
    virtual ~OverlayPointer() = default;
    // True when the overlay took the event (it takes them all while it shows).
    bool pointerMove(Point stagePoint);
    bool pointerDown(Point stagePoint);
    bool pointerUp(Point stagePoint);

protected:
    virtual bool overlayShown() const = 0;
    virtual OverlayButton buttonAt(Point stagePoint) const = 0;
    virtual void hover(OverlayButton button) = 0;
    virtual void click(OverlayButton button) = 0;
    void forgetPress() { pressed_ = OverlayButton::None; }

private:
    OverlayButton pressed_ = OverlayButton::None;
};

}  // namespace bc::desktop
