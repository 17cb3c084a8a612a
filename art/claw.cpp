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

const Color kCabin = Color::rgb(0xe04a3a);
const Color kCabinDark = Color::rgb(0x9e2a22);
const Color kHazard = Color::rgb(0xffc93c);
const Color kRope = Color::rgb(0xd9b27a);
const Color kRopeDark = Color::rgb(0x9a7444);
const Color kCat = Color::rgb(0xf2a04a);

Shapes catFace(double cx, double cy) {
    Shapes s;
    s.push_back(
        ink(Shape::polygon({{cx - 9, cy - 3}, {cx - 8, cy - 14}, {cx - 2, cy - 8}}), kCat, 1.5));
    s.push_back(
        ink(Shape::polygon({{cx + 9, cy - 3}, {cx + 8, cy - 14}, {cx + 2, cy - 8}}), kCat, 1.5));
    s.push_back(ink(Shape::ellipse(cx, cy, 10, 8.5), kCat, 1.5));
    s.push_back(Shape::ellipse(cx, cy + 3.5, 5.5, 3.5).filled(kCream));
    append(s, eye(cx - 4, cy - 1.5, 2.6, 0.3, 0.3));
    append(s, eye(cx + 4, cy - 1.5, 2.6, 0.3, 0.3));
    s.push_back(Shape::polygon({{cx - 1.3, cy + 2}, {cx + 1.3, cy + 2}, {cx, cy + 3.4}})
                    .filled(Color::rgb(0xd0506a)));
    for (double side : {-1.0, 1.0}) {
        s.push_back(
            Shape::line({{cx + side * 4, cy + 3.5}, {cx + side * 12, cy + 2}}).stroked(kInk, 0.8));
        s.push_back(Shape::line({{cx + side * 4, cy + 4.5}, {cx + side * 12, cy + 5.5}})
                        .stroked(kInk, 0.8));
    }
    return s;
}

Shapes hazardBand(double x0, double y0, double x1, double y1) {
    Shapes s;
    s.push_back(ink(Shape::rect(x0, y0, x1 - x0, y1 - y0), kHazard, 0));
    double h = y1 - y0;
    for (double x = x0 + 2; x + h + 6 <= x1; x += 12)
        s.push_back(
            Shape::polygon({{x, y1}, {x + 6, y1}, {x + 6 + h, y0}, {x + h, y0}}).filled(kInk));
    s.push_back(Shape::rect(x0, y0, x1 - x0, y1 - y0).stroked(kOutline, 2.5));
    return s;
}

// The machine body. Everything stays inside the box the tongs must never meet at rest.
void addBody(SymbolLibrary& lib) {
    SymbolBuilder b("Korpusas");
    const double w = kBodyHalfWidth - 1.5;
    Shapes s;
    // Trolley hugging the overhead rail.
    s.push_back(inkV(Shape::roundRect(-30, kBodyTop + 1.5, 60, 12, 4), kMetal, kMetalDark, kBodyTop,
                     kBodyTop + 12, 3));
    for (double x : {-20.0, 20.0}) {
        s.push_back(ink(Shape::circle(x, kBodyTop + 7.5, 3), kMetalDark, 1.5));
        s.push_back(ink(Shape::rect(x - 4, kBodyTop + 13, 8, 8), kMetalDark, 2.5));
    }
    // Cabin.
    s.push_back(Shape::roundRect(-w + 4, -36, 2 * w, 62, 14).filled(withAlpha(kInk, 0.25f)));
    s.push_back(inkV(Shape::roundRect(-w, -40, 2 * w, 62, 14), kCabin, kCabinDark, -40, 22, 3));
    s.push_back(Shape::roundRect(-w + 7, -36, 2 * w - 14, 14, 7).filled(withAlpha(kWhite, 0.28f)));
    for (double x : {-w + 8, w - 8})
        for (double y : {-30.0, 12.0})
            s.push_back(ink(Shape::circle(x, y, 2.2), lighter(kCabin, 0.4f), 1.2));
    // Porthole with the operator.
    s.push_back(ink(Shape::circle(0, -9, 19), kMetal, 3));
    s.push_back(
        Shape::circle(0, -9, 15).radial({-5, -15}, 22, {{0, Color::rgb(0xd8f1ff)}, {1, kSkyDeep}}));
    append(s, catFace(0, -6));
    s.push_back(Shape::ellipse(-6, -16, 6, 3).filled(withAlpha(kWhite, 0.55f)));
    s.push_back(Shape::circle(0, -9, 15).stroked(kOutline, 2));
    // Hazard band and the rope guide.
    append(s, hazardBand(-38, 14, 38, 24));
    s.push_back(inkV(Shape::circle(0, 25, 6.5), kMetal, kMetalDark, 18, 32));
    s.push_back(Shape::circle(0, 25, 2).filled(kInk));
    add(b, s);
    lib.add(b.build());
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
    s.push_back(ink(Shape::polygon(teeth), face, 2));
    s.push_back(ink(Shape::circle(0, 0, r * 0.42), darker(face, 0.25f), 1.5));
    s.push_back(Shape::rect(-r * 0.62, -1, r * 1.24, 2).filled(darker(face, 0.45f)));
    return s;
}

void addMachineParts(SymbolLibrary& lib) {
    SymbolBuilder g("ClawGear");
    add(g, gear(10, kGold));
    lib.add(g.build());

    struct Lamp {
        const char* name;
        Color color;
        bool lit;
    };
    for (const Lamp& l : {Lamp{"ClawLampGreen", kGreen, true}, Lamp{"ClawLampAmber", kGold, true},
                          Lamp{"ClawLampRed", kRed, true}, Lamp{"ClawLampOff", kRedDark, false}}) {
        SymbolBuilder b(l.name);
        if (l.lit) b.shape(Shape::circle(0, 0, 10).filled(withAlpha(l.color, 0.35f)));
        b.shape(ink(Shape::rect(-6, 2, 12, 4), kMetalDark, 1.5));
        b.shape(ink(Shape::ellipse(0, 1, 5.5, 6), l.color, 1.8));
        b.shape(
            Shape::ellipse(-1.8, -1.5, 1.8, 2.2).filled(withAlpha(kWhite, l.lit ? 0.8f : 0.3f)));
        lib.add(b.build());
    }
}

// The whole machine: frame 1 at rest, `sauna` while the tongs go out, then `vynioja`,
// the reeling animation. It waits on frame 1 when a level begins, so the first press of
// fire is never refused, and the reeling loops until a reset stops the claw at rest.
void addMachine(SymbolLibrary& lib) {
    SymbolBuilder b("Gaudytojas");
    b.frames(kClawFrames).label(2, "sauna").label(3, "vynioja");
    b.stopAt(1).gotoAndPlayAt(kClawFrames, "vynioja");
    b.place(placed("Sniuras", "Sniuras", 1, at(0, 0)));
    b.place(placed("Korpusas", "Korpusas", 2, at(0, 0)));
    for (int f = 1; f <= kClawFrames; ++f) {
        double turn = (f - 1) * 22.5;
        b.place(placed("GearL", "ClawGear", 3, at(-kBodyHalfWidth + 12, -4, turn), f, f));
        b.place(placed("GearR", "ClawGear", 4, at(kBodyHalfWidth - 12, -4, -turn), f, f));
        const char* lamp = f == 1   ? "ClawLampGreen"
                           : f == 2 ? "ClawLampAmber"
                           : f % 2  ? "ClawLampRed"
                                    : "ClawLampOff";
        b.place(placed("Lempa", lamp, 5, at(0, -44), f, f));
    }
    lib.add(b.build());
}

void addRope(SymbolLibrary& lib) {
    SymbolBuilder b("Virve");
    // Drawn from 0 to exactly kRestLength with no stroke, so its height is the rope length.
    b.shape(Shape::rect(-2.5, 0, 5, kRestLength).filled(kRope));
    for (double y = 0; y + 6 <= kRestLength; y += 5)
        b.shape(Shape::polygon({{-2.5, y}, {2.5, y + 3}, {2.5, y + 5}, {-2.5, y + 2}})
                    .filled(kRopeDark));
    b.shape(Shape::rect(-2.5, 0, 1.2, kRestLength).filled(withAlpha(kInk, 0.35f)));
    lib.add(b.build());
}

Shape jaw(double side) {
    // From the hub out and round to the tip; mirrored for the right jaw.
    auto x = [side](double v) { return side * v; };
    return Shape::path({moveTo(x(4), 9), cubicTo(x(12), 9, x(19), 15, x(17), 23),
                        cubicTo(x(16), 27, x(13), 30, x(kJawTipX - 1), 30),
                        lineTo(x(kJawTipX - 3), 26), cubicTo(x(13), 22, x(12), 16, x(4), 15),
                        closePath()});
}

void addTongs(SymbolLibrary& lib) {
    lib.add(SymbolBuilder("ZnyplesTaskas").build());
    SymbolBuilder b("Znyples");
    // Nothing above the rope's end (y 0): the tongs' box starts there.
    b.shape(inkV(jaw(-1), kMetal, kMetalDark, 8, 30, 2.4));
    b.shape(inkV(jaw(1), kMetal, kMetalDark, 8, 30, 2.4));
    b.shape(inkV(Shape::roundRect(-8, 1.3, 16, 13, 4), kGold, kGoldDark, 1, 14, 2.4));
    b.shape(Shape::rect(-5, 3.5, 10, 3).filled(withAlpha(kWhite, 0.45f)));
    b.shape(ink(Shape::circle(0, 9.5, 2.6), kMetalDark, 1.2));
    b.place(placed("Znyples2", "ZnyplesTaskas", 1, at(-kJawTipX, kJawTipY)));
    b.place(placed("Znyples3", "ZnyplesTaskas", 2, at(kJawTipX, kJawTipY)));
    lib.add(b.build());
}

void addRopeAssembly(SymbolLibrary& lib) {
    SymbolBuilder b("Sniuras");
    b.place(placed("Virve", "Virve", 1, at(0, 0)));
    b.place(placed("Znyples", "Znyples", 2, at(0, kRestLength)));
    b.place(placed("Zirkles", "zirkleskurioskerpa", 3, at(0, kCutAt)));
    lib.add(b.build());
}

// Scissors lying across the rope, blades to the left, opened by `open` degrees.
Shapes scissors(double dx, double open, float alpha) {
    Shapes s;
    const Color blade = withAlpha(kMetal, alpha), ring = withAlpha(kRed, alpha);
    for (double side : {-1.0, 1.0}) {
        Shapes half;
        half.push_back(
            ink(Shape::polygon({{0, -2.5}, {-22, -1}, {-26, 0.5}, {0, 2.5}}), blade, 1.8));
        half.push_back(ink(Shape::ellipse(11, side * 4, 6.5, 4.5), ring, 1.8));
        half.push_back(Shape::ellipse(11, side * 4, 3.2, 1.8).filled(withAlpha(kCream, alpha)));
        append(s, transformed(half, moveBy(dx, 0) * turnAbout(side * open / 2, {0, 0})));
    }
    s.push_back(ink(Shape::circle(dx, 0, 2.2), withAlpha(kMetalDark, alpha), 1));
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
    const Pose poses[] = {{46, 50, 1}, {30, 54, 1}, {18, 56, 1},    {14, 40, 1},    {12, 18, 1},
                          {12, 2, 1},  {14, 10, 1}, {30, 24, 0.7f}, {50, 30, 0.35f}};
    for (int i = 0; i < 9; ++i)
        add(b, scissors(poses[i].dx, poses[i].open, poses[i].alpha), i + 2, i + 2);
    // The snip.
    add(b, sparkle(-5, -10, 12, kWhite), 7, 8);
    add(b, sparkle(5, 10, 8, kGold), 7, 8);
    lib.add(b.build());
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
