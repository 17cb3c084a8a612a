/*
 * Passes the window's drawing, pointer and key events on to the desktop services, which hold the
 * state; the bool results are the services' own answers.
 */
#include "app/desktop/services_overlay.h"

namespace bc::desktop {

void ServicesOverlay::draw(DrawList& out) const {
    // One snapshot feeds both loops, shapes ahead of texts.
    OverlayDrawing d = services_.overlay();
    Matrix stage;
    for (const Shape& s : d.shapes) out.addShape(s, stage);
    for (const TextStyle& t : d.texts) out.addText(t, t.text, stage);
}

bool ServicesOverlay::pointer(PointerAction action, Point p) {
    switch (action) {
        case PointerAction::Move:
            return services_.pointerMove(p);
        case PointerAction::Down:
            return services_.pointerDown(p);
        case PointerAction::Up:
            return services_.pointerUp(p);
    }
    // Reached only by a value outside the three actions.
    return false;
}

bool ServicesOverlay::key(controls::Input input) { return services_.input(input); }

}  // namespace bc::desktop
