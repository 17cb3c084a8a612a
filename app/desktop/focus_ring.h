#pragma once
// The keyboard focus drawn over the game, under the advert card and the rating dialog.
#include "app/controls/controls.h"
#include "app/controls/focus_ring.h"
#include "app/desktop/overlay.h"

namespace bc::desktop {

class FocusRing : public Overlay {
public:
    explicit FocusRing(const controls::Controls& controls) : controls_(controls) {}
    bool shown() const override { return controls_.ring().has_value(); }
    void draw(DrawList& out) const override {
        if (std::optional<Box> b = controls_.ring())
            for (const Shape& s : controls::focusRingShapes(*b)) out.addShape(s, Matrix{});
    }

private:
    const controls::Controls& controls_;
};

}  // namespace bc::desktop
