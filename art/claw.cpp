// The claw machine: body, rope, tongs, the animated gears and lamp, and the scissors that
// cut the rope. Coordinates are around the rope's pivot.
#include <cmath>
#include <string>

#include "art/claw_geometry.h"
#include "art/level_draw.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

using namespace claw;

constexpr Color kCabin = rgb(0xe04a3a);
constexpr Color kCabinDark = rgb(0x9e2a22);
constexpr Color kHazard = rgb(0xffc93c);
constexpr Color kRope = rgb(0xd9b27a);
constexpr Color kRopeDark = rgb(0x9a7444);
constexpr Color kCat = rgb(0xf2a04a);

Shapes catFace(double cx, double cy) {
    Shapes s;
    ink(polygon(s, {{cx - 9, cy - 3}, {cx - 8, cy - 14}, {cx - 2, cy - 8}}), kCat, 1.5);
    ink(polygon(s, {{cx + 9, cy - 3}, {cx + 8, cy - 14}, {cx + 2, cy - 8}}), kCat, 1.5);
    ink(ellipse(s, cx, cy, 10, 8.5), kCat, 1.5);
    ellipse(s, cx, cy + 3.5, 5.5, 3.5).filled(kCream);
    eye(s, cx - 4, cy - 1.5, 2.6, 0.3, 0.3);
    eye(s, cx + 4, cy - 1.5, 2.6, 0.3, 0.3);
    polygon(s, {{cx - 1.3, cy + 2}, {cx + 1.3, cy + 2}, {cx, cy + 3.4}}).filled(rgb(0xd0506a));
    for (double side : kSides) {
        line(s, {{cx + side * 4, cy + 3.5}, {cx + side * 12, cy + 2}}).stroked(kInk, 0.8);
        line(s, {{cx + side * 4, cy + 4.5}, {cx + side * 12, cy + 5.5}}).stroked(kInk, 0.8);
    }
    return s;
}

void hazardBand(Shapes& s, double x0, double y0, double x1, double y1) {
    ink(rect(s, x0, y0, x1 - x0, y1 - y0), kHazard, 0);
    double h = y1 - y0;
    for (double x = x0 + 2; x + h + 6 <= x1; x += 12)
        polygon(s, {{x, y1}, {x + 6, y1}, {x + 6 + h, y0}, {x + h, y0}}).filled(kInk);
    rect(s, x0, y0, x1 - x0, y1 - y0).stroked(kOutline, 2.5);
}

// The machine body. Everything stays inside the box the tongs must never meet at rest.
void addBody(SymbolLibrary& lib) {
    SymbolBuilder b("Korpusas");
    const double w = kBodyHalfWidth - 1.5;
    Shapes s;
    // Trolley hugging the overhead rail.
    inkV(roundRect(s, -30, kBodyTop + 1.5, 60, 12, 4), kMetal, kMetalDark, kBodyTop, kBodyTop + 12,
         3);
    for (double x : {-20.0, 20.0}) {
        ink(circle(s, x, kBodyTop + 7.5, 3), kMetalDark, 1.5);
        ink(rect(s, x - 4, kBodyTop + 13, 8, 8), kMetalDark, 2.5);
    }
    // Cabin.
    roundRect(s, -w + 4, -36, 2 * w, 62, 14).filled(kInk, 0.25f);
    inkV(roundRect(s, -w, -40, 2 * w, 62, 14), kCabin, kCabinDark, -40, 22, 3);
    roundRect(s, -w + 7, -36, 2 * w - 14, 14, 7).filled(kWhite, 0.28f);
    for (double x : {-w + 8, w - 8})
        for (double y : {-30.0, 12.0}) ink(circle(s, x, y, 2.2), lighter(kCabin, 0.4f), 1.2);
    // Porthole with the operator.
    ink(circle(s, 0, -9, 19), kMetal, 3);
    circle(s, 0, -9, 15).radial({-5, -15}, 22, {{0, rgb(0xd8f1ff)}, {1, kSkyDeep}});
    append(s, catFace(0, -6));
    ellipse(s, -6, -16, 6, 3).filled(kWhite, 0.55f);
    circle(s, 0, -9, 15).stroked(kOutline, 2);
    // Hazard band and the rope guide.
    hazardBand(s, -38, 14, 38, 24);
    inkV(circle(s, 0, 25, 6.5), kMetal, kMetalDark, 18, 32);
    circle(s, 0, 25, 2).filled(kInk);
    add(b, std::move(s));
    addSymbol(lib, b);
}

Shapes gear(double r, Color face) {
    Shapes s;
    std::vector<Point> teeth;
    for (int i = 0; i < 16; ++i) {
        double a0 = radians(i * 22.5 - 7), a1 = radians(i * 22.5 + 7);
        double rr = i % 2 == 0 ? r : r * 0.78;
        teeth.push_back({rr * std::cos(a0), rr * std::sin(a0)});
        teeth.push_back({rr * std::cos(a1), rr * std::sin(a1)});
    }
    ink(polygon(s, std::move(teeth)), face, 2);
    ink(circle(s, 0, 0, r * 0.42), darker(face, 0.25f), 1.5);
    rect(s, -r * 0.62, -1, r * 1.24, 2).filled(darker(face, 0.45f));
    return s;
}

void addMachineParts(SymbolLibrary& lib) {
    SymbolBuilder g("ClawGear");
    add(g, gear(10, kGold));
    addSymbol(lib, g);

    struct Lamp {
        const char* name;
        Color color;
        bool lit;
    };
    for (const Lamp& l : {Lamp{"ClawLampGreen", kGreen, true}, Lamp{"ClawLampAmber", kGold, true},
                          Lamp{"ClawLampRed", kRed, true}, Lamp{"ClawLampOff", kRedDark, false}}) {
        SymbolBuilder b(l.name);
        Shapes s;
        if (l.lit) circle(s, 0, 0, 10).filled(l.color, 0.35f);
        ink(rect(s, -6, 2, 12, 4), kMetalDark, 1.5);
        ink(ellipse(s, 0, 1, 5.5, 6), l.color, 1.8);
        ellipse(s, -1.8, -1.5, 1.8, 2.2).filled(kWhite, l.lit ? 0.8f : 0.3f);
        add(b, std::move(s));
        addSymbol(lib, b);
    }
}

// The whole machine: frame 1 at rest, `sauna` while the tongs go out, then `vynioja`,
// the reeling animation. It waits on frame 1 when a level begins, so the first press of
// fire is never refused, and the reeling loops until a reset stops the claw at rest.
void addMachine(SymbolLibrary& lib) {
    SymbolBuilder b("Gaudytojas");
    b.frames(kClawFrames).label(2, "sauna").label(3, "vynioja");
    b.stopAt(1).gotoAndPlayAt(kClawFrames, "vynioja");
    place(b, "Sniuras", "Sniuras", 1);
    place(b, "Korpusas", "Korpusas", 2);
    for (int f = 1; f <= kClawFrames; ++f) {
        double turn = (f - 1) * 22.5;
        place(b, "GearL", "ClawGear", 3, at(-kBodyHalfWidth + 12, -4, turn), f, f);
        place(b, "GearR", "ClawGear", 4, at(kBodyHalfWidth - 12, -4, -turn), f, f);
        const char* lamp = f == 1   ? "ClawLampGreen"
                           : f == 2 ? "ClawLampAmber"
                           : f % 2  ? "ClawLampRed"
                                    : "ClawLampOff";
        place(b, "Lempa", lamp, 5, at(0, -44), f, f);
    }
    addSymbol(lib, b);
}

void addRope(SymbolLibrary& lib) {
    SymbolBuilder b("Virve");
    Shapes s;
    // Drawn from 0 to exactly kRestLength with no stroke, so its height is the rope length.
    rect(s, -2.5, 0, 5, kRestLength).filled(kRope);
    // The twists as one shape of many outlines: they never share a pixel, so they look as
    // they would one by one, and a rope drawn afresh at each length is three shapes to
    // draw, not twenty-one.
    std::vector<PathOp> twists;
    for (double y = 0; y + 6 <= kRestLength; y += 5)
        twists.insert(twists.end(), {moveTo(-2.5, y), lineTo(2.5, y + 3), lineTo(2.5, y + 5),
                                     lineTo(-2.5, y + 2), closePath()});
    path(s, std::move(twists)).filled(kRopeDark);
    rect(s, -2.5, 0, 1.2, kRestLength).filled(kInk, 0.35f);
    add(b, std::move(s));
    addSymbol(lib, b);
}

Shape& jaw(Shapes& s, double side) {
    // From the hub out and round to the tip; mirrored for the right jaw.
    auto x = [side](double v) { return side * v; };
    return path(s, {moveTo(x(4), 9), cubicTo(x(12), 9, x(19), 15, x(17), 23),
                    cubicTo(x(16), 27, x(13), 30, x(kJawTipX - 1), 30), lineTo(x(kJawTipX - 3), 26),
                    cubicTo(x(13), 22, x(12), 16, x(4), 15), closePath()});
}

void addTongs(SymbolLibrary& lib) {
    addSymbol(lib, "ZnyplesTaskas");
    SymbolBuilder b("Znyples");
    Shapes s;
    // Nothing above the rope's end (y 0): the tongs' box starts there.
    inkV(jaw(s, -1), kMetal, kMetalDark, 8, 30, 2.4);
    inkV(jaw(s, 1), kMetal, kMetalDark, 8, 30, 2.4);
    inkV(roundRect(s, -8, 1.3, 16, 13, 4), kGold, kGoldDark, 1, 14, 2.4);
    rect(s, -5, 3.5, 10, 3).filled(kWhite, 0.45f);
    ink(circle(s, 0, 9.5, 2.6), kMetalDark, 1.2);
    add(b, std::move(s));
    place(b, "Znyples2", "ZnyplesTaskas", 1, at(-kJawTipX, kJawTipY));
    place(b, "Znyples3", "ZnyplesTaskas", 2, at(kJawTipX, kJawTipY));
    addSymbol(lib, b);
}

void addRopeAssembly(SymbolLibrary& lib) {
    SymbolBuilder b("Sniuras");
    place(b, "Virve", "Virve", 1);
    place(b, "Znyples", "Znyples", 2, at(0, kRestLength));
    place(b, "Zirkles", "zirkleskurioskerpa", 3, at(0, kCutAt));
    addSymbol(lib, b);
}

// Scissors lying across the rope, blades to the left, opened by `open` degrees.
Shapes scissors(double dx, double open, float alpha) {
    Shapes s;
    const Color blade = withAlpha(kMetal, alpha), ring = withAlpha(kRed, alpha);
    for (double side : kSides) {
        Shapes half;
        ink(polygon(half, {{0, -2.5}, {-22, -1}, {-26, 0.5}, {0, 2.5}}), blade, 1.8);
        ink(ellipse(half, 11, side * 4, 6.5, 4.5), ring, 1.8);
        ellipse(half, 11, side * 4, 3.2, 1.8).filled(kCream, alpha);
        append(s, half, moveBy(dx, 0) * turnAbout(side * open / 2, {0, 0}));
    }
    ink(circle(s, dx, 0, 2.2), withAlpha(kMetalDark, alpha), 1);
    return transformed(s, at(0, 0, 0, 1.35, 1.35).matrix());
}

void addScissors(SymbolLibrary& lib) {
    SymbolBuilder b("zirkleskurioskerpa");
    b.frames(kScissorFrames);
    struct Pose {
        double dx, open;
        float alpha;
    };
    // Frames 2..10: slide in open, snip, fly off.
    static constexpr Pose poses[] = {{46, 50, 1}, {30, 54, 1},    {18, 56, 1},
                                     {14, 40, 1}, {12, 18, 1},    {12, 2, 1},
                                     {14, 10, 1}, {30, 24, 0.7f}, {50, 30, 0.35f}};
    for (int i = 0; i < 9; ++i)
        add(b, scissors(poses[i].dx, poses[i].open, poses[i].alpha), i + 2, i + 2);
    // The snip.
    Shapes snip;
    sparkle(snip, -5, -10, 12, kWhite);
    sparkle(snip, 5, 10, 8, kGold);
    add(b, std::move(snip), 7, 8);
    addSymbol(lib, b);
}

}  // namespace

void addClawArt(SymbolLibrary& library) {
    addBody(library);
    addMachineParts(library);
    addMachine(library);
    addRope(library);
    addTongs(library);
    addRopeAssembly(library);
    addScissors(library);
}

}  // namespace bc::art::lvl
