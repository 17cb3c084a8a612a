// The level's per-tick update: grab points, swing reversal, moves, the item loop, the
// border test and the timer step, in that order.
#include <algorithm>

#include "level/item.h"
#include "level/level.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc {

using namespace tuning;

Level::Claw Level::claw() const {
    Claw c;
    c.machine = part("Gaudytojas");
    c.rope = c.machine.child("Sniuras");
    c.line = c.rope.child("Virve");
    c.tongs = c.rope.child("Znyples");
    c.body = c.machine.child("Korpusas");
    return c;
}

Level::GrabPoints Level::grabPoints(const Claw& c) const {
    GrabPoints g;
    g.p[0] = c.rope.localToStage({c.tongs.x(), c.tongs.y()});
    ClipRef second = c.tongs.child("Znyples2");
    ClipRef third = c.tongs.child("Znyples3");
    g.p[1] = c.tongs.localToStage({second.x(), second.y()});
    g.p[2] = c.tongs.localToStage({third.x(), third.y()});
    return g;
}

void Level::update() {
    const Claw c = claw();
    const GrabPoints g = grabPoints(c);

    const double angle = c.rope.rotation();
    if (inRightWindow(angle)) SukiojimoGreitis = -SukiojimoGreitis;
    if (inLeftWindow(angle)) SukiojimoGreitis = -SukiojimoGreitis;

    c.line.setHeight(c.line.height() + TraukimoGreitis);
    c.tongs.setY(c.tongs.y() + TraukimoGreitis);
    c.rope.setRotation(c.rope.rotation() + SukiojimoGreitis);

    const std::size_t count = std::min(Priesai.size(), static_cast<std::size_t>(KiekVistu));
    for (std::size_t i = 0; i < count; ++i) {
        ClipRef clip = stage().ref(Priesai[i]);
        Item* item = clip.as<Item>();
        if (!item) continue;
        if (!Traukia && grabTest(clip, g)) grab(clip, c);
        if (returnTest(clip, c)) {
            returnReset(c);
            item = clip.as<Item>();
            if (item && item->arPagauta) scoreCatch(clip);
            continue;
        }
        item = clip.as<Item>();
        if (item && item->arPagauta && !Parviniok) carry(clip, c, g);
    }

    borderTest(c);
    timerStep();
}

bool Level::grabTest(ClipRef clip, const GrabPoints& g) const {
    ClipRef body = clip.child("vista");
    return body.hitTest(g.p[0]) || body.hitTest(g.p[1]) || body.hitTest(g.p[2]);
}

void Level::grab(ClipRef clip, const Claw& c) {
    clip.gotoAndStop(1);
    clip.child("vista").gotoAndPlay("pagauna");
    // Set after the jump: entering frame 1 clears the flag.
    if (Item* item = clip.as<Item>()) item->arPagauta = true;
    clip.bringToFront();
    if (row_.traceGrab) stage().services().trace.line("traukia");
    c.machine.gotoAndPlay("vynioja");
    c.tongs.setVisible(false);
    Traukia = true;
}

bool Level::returnTest(ClipRef clip, const Claw& c) const {
    return c.tongs.overlaps(c.body) || clip.overlaps(c.body);
}

void Level::carry(ClipRef clip, const Claw& c, const GrabPoints& g) {
    Item* item = clip.as<Item>();
    if (!item) return;
    TraukimoGreitis = run().Kolba ? item->greitis * 2 : item->greitis;
    if (item->Kas != "Medis") {
        clip.setPosition(g.p[0]);
    } else {
        Medis();
        item = clip.as<Item>();
        if (!item) return;
    }
    if (item->Kas == "Vista" || item->Kas == "Kiausinis") {
        clip.setRotation(c.rope.rotation() + kCarryTurn);
    }
}

void Level::borderTest(const Claw& c) {
    for (const char* name : {"R1", "R2", "R3", "R4"}) {
        if (part(name).overlaps(c.tongs)) {
            TraukimoGreitis = kEmptyBack;
            c.machine.gotoAndPlay("vynioja");
            return;
        }
    }
}

}  // namespace bc
