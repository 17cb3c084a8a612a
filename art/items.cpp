// The eight catchable items and their bodies (`vista`): idle loop, then the struggle from
// `pagauna`; `tuscia` empties the item.
#include <cmath>
#include <string>

#include "art/items_pictures.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

using Picture = Shapes (*)(int phase, bool caught);

// How a carried item reaches towards the machine. The catch trails the tongs by two moves
// of the rope, so its box must reach that far ahead of it, at the fastest (doubled) speed,
// or the tongs would touch the machine before the catch does.
enum class Hold { Turned, Hanging, Standing };

struct ItemArt {
    const char* item;
    const char* body;
    Picture picture;
    int idleFrames;
    int struggleFrames;
    Hold hold;
    double reach;  // two moves at double speed, 4 x |rope speed|, and a margin for corners
};

const ItemArt kItems[] = {
    {"Priesas1", "VistaPriesas1", smallBird, 6, 4, Hold::Turned, 4 * 13 + 12},
    {"Priesas2", "VistaPriesas2", bigBird, 6, 4, Hold::Turned, 4 * 8 + 12},
    {"Strutis", "VistaStrutis", ostrich, 8, 4, Hold::Turned, 4 * 15 + 12},
    {"Visciukas", "VistaVisciukas", chick, 8, 4, Hold::Turned, 4 * 20 + 12},
    {"KiausisVienas", "VistaKiausis", egg, 24, 4, Hold::Turned, 4 * 20 + 12},
    {"Diezevesa", "VistaDeze", mysteryBox, 12, 4, Hold::Hanging, 4 * 8 + 12},
    {"Kitkavesa", "VistaKitka", oldBoot, 12, 6, Hold::Hanging, 4 * 7 + 12},
    {"Medisvesas", "VistaMedis", tree, 12, 4, Hold::Standing, 0},
};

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
    lib.add(b.build());
}

// Invisible: counts only for the item's box while it is live.
Shapes reachShapes(const ItemArt& art) {
    double e = art.reach;
    switch (art.hold) {
        case Hold::Turned: {
            // Turned with the rope, the picture's slope points back up the rope.
            double a = radians(20);
            Point d{-std::cos(a) * e, -std::sin(a) * e}, n{std::sin(a) * 2, -std::cos(a) * 2};
            return {clear(Shape::polygon(
                {{n.x, n.y}, {d.x + n.x, d.y + n.y}, {d.x - n.x, d.y - n.y}, {-n.x, -n.y}}))};
        }
        case Hold::Hanging: {
            // Upright at any rope angle: a fan over the swing towards the pivot.
            std::vector<Point> fan{{0, 0}};
            for (int deg = -75; deg <= 75; deg += 15)
                fan.push_back({e * std::sin(radians(deg)), -e * std::cos(radians(deg))});
            return {clear(Shape::polygon(fan))};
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
    b.place(placed("vista", art.body, 1, at(0, 0), 1, 1));
    b.place(placed("vista", "TusciaVista", 1, at(0, 0), 2, 2));
    lib.add(b.build());
}

// The ostrich: one body over frames 1..65 that walks out and turns back about its middle.
void addOstrich(SymbolLibrary& lib, const ItemArt& art) {
    SymbolBuilder b(art.item);
    b.frames(kOstrichWalk + 2).label(kOstrichWalk + 2, "tuscia");
    add(b, reachShapes(art), 1, kOstrichWalk + 1);
    const int half = kOstrichWalk / 2;
    const double out = -kOstrichStep * (half - 1);
    const double back = out + 2 * kOstrichMiddle;  // mirrored about its middle
    b.place(tweened("vista", art.body, 1, at(0, 0), at(out, 0), 1, half));
    b.place(tweened("vista", art.body, 1, at(back, 0, 0, -1, 1),
                    at(back + kOstrichStep * half, 0, 0, -1, 1), half + 1, kOstrichWalk + 1));
    b.place(placed("vista", "TusciaVista", 1, at(0, 0), kOstrichWalk + 2, kOstrichWalk + 2));
    lib.add(b.build());
}

}  // namespace

void addItemArt(SymbolLibrary& library) {
    library.add(SymbolBuilder("TusciaVista").build());
    for (const ItemArt& art : kItems) {
        addBody(library, art);
        if (std::string(art.item) == "Strutis")
            addOstrich(library, art);
        else
            addItem(library, art);
    }
}

}  // namespace bc::art::lvl
