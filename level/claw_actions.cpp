// The player's two actions, fire and cut, and the tree's hold on the rope.
#include "level/item.h"
#include "level/level.h"
#include "level/points_popup.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc {

using namespace tuning;

void Level::fire() {
    const Claw c = claw();
    if (c.machine.frameLabel() == "sauna" || TraukimoGreitis < 0) return;
    TraukimoGreitis = kShotSpeed;
    SukiojimoGreitis = 0;
    c.machine.gotoAndStop("sauna");
}

void Level::cut() {
    ClipRef counter = part("Zerkles");
    if (counter.currentFrame() == 1 || Parviniok || SukiojimoGreitis != 0) return;
    Parviniok = true;
    counter.gotoAndStop(counter.currentFrame() - 1);
    run().KiekZirkliu -= 1;
    TraukimoGreitis = 0;
    for (ClipId id : Priesai) {
        ClipRef clip = stage().ref(id);
        if (Item* item = clip.as<Item>()) item->arPagauta = false;
        // Emptied items keep whatever turn they arrived with.
        if (clip.currentLabel() != "tuscia") clip.setRotation(0);
    }
    claw().rope.child("Zirkles").gotoAndPlay(2);
}

void Level::Medis() {
    MedzioLaikas -= 1;
    if (MedzioLaikas >= 1) return;
    TraukimoGreitis = kEmptyBack;
    MedzioLaikas = kTreeHold;
    // The tree stays rooted: the shot earned nothing.
    showPoints(self(), claw().tongs.localToStage({0, 0}), 0);
    for (ClipId id : Priesai) {
        if (Item* item = stage().ref(id).as<Item>()) item->arPagauta = false;
    }
    claw().machine.gotoAndPlay("vynioja");
    Traukia = true;
}

}  // namespace bc
