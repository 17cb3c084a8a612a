// The two ways the claw comes home to rest: the return reset when the tongs or an item
// touch the machine body, and the cut reset when the scissors animation ends.
#include "level/level.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc {

using namespace tuning;

void Level::restRope(const Claw& c) {
    // Out of the reversal windows, so the new swing is not turned back at once.
    const double angle = c.rope.rotation();
    if (inRightWindow(angle)) {
        c.rope.setRotation(kClampAngle);
    } else if (inLeftWindow(angle)) {
        c.rope.setRotation(-kClampAngle);
    }
    SukiojimoGreitis = c.rope.rotation() < 0 ? kSwing : -kSwing;
}

void Level::restLength(const Claw& c) {
    c.line.setHeight(kRestLength);
    c.tongs.setY(kRestLength);
}

void Level::returnReset(const Claw& c) {
    restRope(c);
    TraukimoGreitis = 0;
    c.tongs.setVisible(true);
    if (row_.returnSwingsRight) SukiojimoGreitis = kSwing;
    restLength(c);
    Traukia = false;
    c.machine.gotoAndStop(1);
    Parviniok = false;
}

void Level::Nukirpk() {
    const Claw c = claw();
    TraukimoGreitis = 0;
    // By side in every level: the levels that always resume rightwards do so only after
    // a return.
    restRope(c);
    restLength(c);
    Traukia = false;
    c.machine.gotoAndStop(1);
    Parviniok = false;
    c.tongs.setVisible(true);
}

}  // namespace bc
