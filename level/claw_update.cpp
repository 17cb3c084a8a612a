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
    c.machine = lookups_.machine.in(self());
    c.rope = lookups_.rope.in(c.machine);
    c.line = lookups_.line.in(c.rope);
    c.tongs = lookups_.tongs.in(c.rope);
    c.body = lookups_.body.in(c.machine);
    return c;
}

Level::GrabPoints Level::grabPoints(const Claw& c) const {
    GrabPoints g;
    g.p[0] = c.rope.localToStage({c.tongs.x(), c.tongs.y()});
    ClipRef second = lookups_.secondJaw.in(c.tongs);
    ClipRef third = lookups_.thirdJaw.in(c.tongs);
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
    // Whether the tongs touch the machine body: nothing but what the loop does to the claw
    // or an item moves either, so it is asked again only after such a step.
    TongsHome tongsHome;
    for (std::size_t i = 0; i < count; ++i) {
        ClipRef clip = stage().ref(Priesai[i]);
        Item* item = clip.as<Item>();
        if (!item) continue;
        bool acted = false;
        if (!Traukia && grabTest(*item, g)) {
            grab(clip, c);
            acted = true;
            tongsHome.known = false;
        }
        if (returnTest(clip, c, tongsHome)) {
            returnReset(c);
            tongsHome.known = false;
            item = clip.as<Item>();
            if (item && item->arPagauta) scoreCatch(clip);
            continue;
        }
        if (acted) item = clip.as<Item>();
        if (item && item->arPagauta && !Parviniok) {
            carry(clip, c, g);
            tongsHome.known = false;
        }
    }

    borderTest(c);
    timerStep();
}

bool Level::grabTest(const Item& item, const GrabPoints& g) const {
    const ClipRef body = item.body();
    // The box first, once for the three points: most items lie far from the tongs, and
    // three hit tests would look the clip and its box up three times (7 % of a tick). Asked
    // of the stage itself, as the item loop's overlap test is, where it is inlined.
    const std::optional<Box> reach = stage().hitBox(body.id());
    if (!reach) return false;
    for (Point p : g.p)
        if (reach->contains(p) && body.hitTest(p)) return true;
    return false;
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

bool Level::returnTest(ClipRef clip, const Claw& c, TongsHome& tongs) const {
    if (!tongs.known) tongs = {true, stage().boundsOverlap(c.tongs.id(), c.body.id())};
    return tongs.touching || stage().boundsOverlap(clip.id(), c.body.id());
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
    for (const ChildLookup& border : lookups_.borders) {
        if (stage().boundsOverlap(border.in(self()).id(), c.tongs.id())) {
            TraukimoGreitis = kEmptyBack;
            c.machine.gotoAndPlay("vynioja");
            return;
        }
    }
}

}  // namespace bc
