// The eight catchable items and their bodies (`vista`): idle loop, then the struggle from
// `pagauna`; `tuscia` empties the item.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "art/items_pictures.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

using Picture = Shapes (*)(int phase, bool caught);

// How a carried item reaches towards the machine. The catch trails the tongs by two moves
// of the rope, so its box must reach that far ahead of it, at the fastest (doubled) speed,
// or the tongs would touch the machine before the catch does.
enum class Hold { Turned, Hanging, Standing };

// How a body moves while idle, besides its frames: drawn only, so its hit shape stays
// where the frames put it (see DrawMotion).
enum class Idle { None, Hop, Ruffle, Peck, Wobble, Bounce, Shine, Sway };

struct ItemArt {
    const char* item;
    const char* body;
    Picture picture;
    int idleFrames;
    int struggleFrames;
    Hold hold;
    double reach;  // two moves at double speed, 4 x |rope speed|, and a margin for corners
    Idle idle;
    Picture lid;  // a closed eye for blinks, or none
};

const ItemArt kItems[] = {
    {"Priesas1", "VistaPriesas1", smallBird, 6, 4, Hold::Turned, 4 * 13 + 12, Idle::Hop,
     smallBirdLid},
    {"Priesas2", "VistaPriesas2", bigBird, 6, 4, Hold::Turned, 4 * 8 + 12, Idle::Ruffle,
     bigBirdLid},
    {"Strutis", "VistaStrutis", ostrich, 8, 4, Hold::Turned, 4 * 15 + 12, Idle::None, nullptr},
    {"Visciukas", "VistaVisciukas", chick, 8, 4, Hold::Turned, 4 * 20 + 12, Idle::Peck, nullptr},
    {"KiausisVienas", "VistaKiausis", egg, 24, 4, Hold::Turned, 4 * 20 + 12, Idle::Wobble, nullptr},
    {"Diezevesa", "VistaDeze", mysteryBox, 12, 4, Hold::Hanging, 4 * 8 + 12, Idle::Bounce, nullptr},
    {"Kitkavesa", "VistaKitka", oldBoot, 12, 6, Hold::Hanging, 4 * 7 + 12, Idle::Shine, nullptr},
    {"Medisvesas", "VistaMedis", tree, 12, 4, Hold::Standing, 0, Idle::Sway, nullptr},
};

DrawMotion idleMotion(DrawMotion::Wave wave, int period, int lastFrame) {
    DrawMotion m;
    m.wave = wave;
    m.period = period;
    m.first = 1;
    m.last = lastFrame;
    return m;
}

// The idle motions of a body, on its idle frames only: a caught thing struggles as drawn.
// Periods differ between kinds, and every clip runs at a phase of its own. Each moves for
// a fifth of its cycle and rests the rest, which also spares the window redrawing it.
void addIdleMotion(SymbolBuilder& b, const ItemArt& art) {
    using Wave = DrawMotion::Wave;
    const int idle = art.idleFrames + 1;
    DrawMotion m = idleMotion(Wave::Hop, 84, idle);
    switch (art.idle) {
        case Idle::None:
        case Idle::Shine:
            return;
        case Idle::Hop:  // a little hop now and then
            m.dy = -8;
            break;
        case Idle::Ruffle:  // feathers puffed up
            m = idleMotion(Wave::Hop, 64, idle);
            m.pivot = {26, 12};
            m.growX = 0.06;
            m.growY = 0.1;
            break;
        case Idle::Peck:  // a hop between pecks
            m = idleMotion(Wave::Hop, 58, idle);
            m.dy = -4;
            break;
        case Idle::Wobble:  // a rock now and then, on top of the frames' own wobble
            m = idleMotion(Wave::Hop, 96, idle);
            m.pivot = {22, 8};
            m.turn = 5;
            break;
        case Idle::Bounce:
            m = idleMotion(Wave::Hop, 66, idle);
            m.dy = -4;
            break;
        case Idle::Sway:  // a gust in the crown now and then, about the trunk's foot
            m = idleMotion(Wave::Hop, 150, idle);
            m.turn = 2.5;
            break;
    }
    b.motion(m);
}

// Parts drawn over an idle body, inside its outline so that its box and hit shape stay
// the frames' own: a bird's blinking eyelids, a glint on the boot.
void addIdleParts(SymbolLibrary& lib, SymbolBuilder& b, const ItemArt& art) {
    const int idle = art.idleFrames, idleJump = idle + 1;
    if (art.lid) {
        // Frame for frame with the body, so the lid follows its bob.
        const std::string name = std::string(art.body) + "Lid";
        SymbolBuilder lid(name);
        lid.frames(idleJump);
        for (int i = 0; i < idle; ++i) add(lid, art.lid(i, false), i + 1, i + 1);
        add(lid, art.lid(0, false), idleJump, idleJump);
        lid.gotoAndPlayAt(idleJump, 1);
        lid.drawLoop(1, idle);
        DrawMotion blink = idleMotion(DrawMotion::Wave::Blink, 90, idleJump);
        blink.fade = 1;  // shown only in the blink
        lid.motion(blink);
        addSymbol(lib, lid);
        place(b, "", name, 2, at(0, 0), 1, idleJump);
    }
    if (art.idle == Idle::Shine) {
        const std::string name = std::string(art.body) + "Glint";
        SymbolBuilder glint(name);
        add(glint, sparkle(-14, 33, 6, withAlpha(kWhite, 0.9f)), 1, 1);
        DrawMotion flash = idleMotion(DrawMotion::Wave::Blink, 60, 1);
        flash.fade = 1;
        glint.motion(flash);
        addSymbol(lib, glint);
        place(b, "", name, 2, at(0, 0), 1, idleJump);
    }
}

// The ostrich walks to and fro while free: 64 frames, two strides of 31 and 32 steps.
constexpr int kOstrichWalk = 64;
constexpr double kOstrichStep = 2;
constexpr double kOstrichMiddle = 44;  // where its body is, behind its head

// Frames 1..idle loop; `pagauna` starts the struggle, which loops. Each loop ends on a
// frame that jumps back at once, so it is never shown.
void addBody(SymbolLibrary& lib, const ItemArt& art) {
    SymbolBuilder b(art.body);
    const int idle = art.idleFrames, struggle = art.struggleFrames;
    const int idleJump = idle + 1, first = idle + 2, struggleJump = first + struggle;
    b.frames(struggleJump);
    for (int i = 0; i < idle; ++i) add(b, art.picture(i, false), i + 1, i + 1);
    add(b, art.picture(0, false), idleJump, idleJump);
    b.gotoAndPlayAt(idleJump, 1);
    b.label(first, "pagauna");
    for (int i = 0; i < struggle; ++i) add(b, art.picture(i, true), first + i, first + i);
    add(b, art.picture(0, true), struggleJump, struggleJump);
    b.gotoAndPlayAt(struggleJump, "pagauna");
    b.drawLoop(1, idle);
    addIdleMotion(b, art);
    addIdleParts(lib, b, art);
    addSymbol(lib, b);
}

// Invisible: counts only for the item's box while it is live.
Shapes reachShapes(const ItemArt& art) {
    double e = art.reach;
    switch (art.hold) {
        case Hold::Turned: {
            // Turned with the rope, the picture's slope points back up the rope.
            double a = radians(20);
            Point d{-std::cos(a) * e, -std::sin(a) * e}, n{std::sin(a) * 2, -std::cos(a) * 2};
            Shapes s;
            clear(polygon(
                s, {{n.x, n.y}, {d.x + n.x, d.y + n.y}, {d.x - n.x, d.y - n.y}, {-n.x, -n.y}}));
            return s;
        }
        case Hold::Hanging: {
            // Upright at any rope angle: a fan over the swing towards the pivot.
            std::vector<Point> fan{{0, 0}};
            for (int deg = -75; deg <= 75; deg += 15)
                fan.push_back({e * std::sin(radians(deg)), -e * std::cos(radians(deg))});
            Shapes s;
            clear(polygon(s, std::move(fan)));
            return s;
        }
        case Hold::Standing:
            break;
    }
    return {};
}

void addItem(SymbolLibrary& lib, const ItemArt& art) {
    SymbolBuilder b(art.item);
    b.frames(2).label(2, "tuscia");
    add(b, reachShapes(art), 1, 1);
    place(b, "vista", art.body, 1, at(0, 0), 1, 1);
    place(b, "vista", "TusciaVista", 1, at(0, 0), 2, 2);
    addSymbol(lib, b);
}

// The ostrich: one body over frames 1..65 that walks out and turns back about its middle.
void addOstrich(SymbolLibrary& lib, const ItemArt& art) {
    SymbolBuilder b(art.item);
    b.frames(kOstrichWalk + 2).label(kOstrichWalk + 2, "tuscia");
    add(b, reachShapes(art), 1, kOstrichWalk + 1);
    const int half = kOstrichWalk / 2;
    const double out = -kOstrichStep * (half - 1);
    const double back = out + 2 * kOstrichMiddle;  // mirrored about its middle
    tween(b, "vista", art.body, 1, at(0, 0), at(out, 0), 1, half);
    tween(b, "vista", art.body, 1, at(back, 0, 0, -1, 1),
          at(back + kOstrichStep * half, 0, 0, -1, 1), half + 1, kOstrichWalk + 1);
    place(b, "vista", "TusciaVista", 1, at(0, 0), kOstrichWalk + 2, kOstrichWalk + 2);
    addSymbol(lib, b);
}

}  // namespace

void addItemArt(SymbolLibrary& library) {
    addSymbol(library, "TusciaVista");
    for (const ItemArt& art : kItems) {
        addBody(library, art);
        if (std::string_view(art.item) == "Strutis")
            addOstrich(library, art);
        else
            addItem(library, art);
    }
}

}  // namespace bc::art::lvl
