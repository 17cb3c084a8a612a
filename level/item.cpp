#include "level/item.h"

#include "platform/clip_ref.h"

namespace bc {

void Item::frameScript(int frame) {
    if (frame == 1) {
        if (kind_.loopFrame == 0) self().stop();
        greitis = kind_.greitis;
        arPagauta = false;
        Kaina = kind_.kaina;
        Kas = std::string(kind_.tag);
        return;
    }
    if (kind_.loopFrame == 0) return;
    // The loop frame itself is never shown; the frame after it is the emptied one.
    if (frame == kind_.loopFrame) {
        self().gotoAndPlay(1);
    } else if (frame == kind_.loopFrame + 1) {
        self().stop();
    }
}

void Item::describe(FieldWriter& out) const {
    out.field("greitis", greitis);
    out.field("arPagauta", arPagauta);
    out.field("Kaina", Kaina);
    out.field("Kas", Kas);
}

}  // namespace bc
