// The things that are not birds: the egg, the mystery box, the old boot and the tree.
#include <cmath>

#include "art/items_pictures.h"

namespace bc::art::lvl {

namespace {

Shapes questionMark(double cx, double cy, double h, Color c) {
    double u = h / 10;
    Shape hook = Shape::path(
        {moveTo(cx - 3 * u, cy - 2.5 * u),
         cubicTo(cx - 3 * u, cy - 6 * u, cx + 3.5 * u, cy - 6 * u, cx + 3.2 * u, cy - 2.5 * u),
         cubicTo(cx + 3 * u, cy, cx, cy - 0.5 * u, cx, cy + 2 * u)});
    return {Shape(hook).stroked(kOutline, 3.4 * u), Shape(hook).stroked(c, 1.8 * u),
            ink(Shape::circle(cx, cy + 4.6 * u, 1.3 * u), c, 0.8 * u)};
}

}  // namespace

// A big speckled egg, lying along the carry slope from its tip at the origin.
Shapes egg(int phase, bool caught) {
    static const double idleWobble[] = {0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0,
                                        0, 0, 0, 0, 4, 8, 4, -4, -8, -4, 0, 0};
    static const double struggle[] = {-12, 0, 12, 0};
    double wobble = caught ? struggle[phase % 4] : idleWobble[phase % 24];
    Shapes s;
    if (!caught) s.push_back(shadow(21, 15, 20, 4.5));
    // A robin-blue egg: it stands out on grass and on snow alike.
    const Color shell = Color::rgb(0x9fdcf0), shellDark = Color::rgb(0x5fb0cc);
    Shapes e;
    e.push_back(
        Shape::path({moveTo(0, 0), cubicTo(0, -12, 16, -16, 27, -14),
                     cubicTo(39, -12, 44, -5, 44, 0), cubicTo(44, 5, 39, 12, 27, 14),
                     cubicTo(16, 16, 0, 12, 0, 0), closePath()})
            .radial({18, -6}, 30, {{0, lighter(shell, 0.6f)}, {0.55f, shell}, {1, shellDark}})
            .stroked(kOutline, 2.6));
    const Point spots[] = {{10, -5}, {19, 6}, {28, -7}, {34, 4}, {14, 8}, {24, -1}, {38, -3}};
    for (const Point& p : spots)
        e.push_back(Shape::ellipse(p.x, p.y, 2.2, 1.5).filled(Color::rgb(0x3f7f98)));
    e.push_back(Shape::ellipse(22, -8, 8, 2.8).filled(withAlpha(kWhite, 0.8f)));
    if (caught && phase % 2 == 1)
        e.push_back(Shape::line({{32, -12}, {29, -5}, {33, -1}, {30, 5}}).stroked(kOutline, 1.5));
    Matrix pose = at(0, 0, 20).matrix() * turnAbout(wobble, {22, 0});
    append(s, transformed(e, pose));
    if (!caught && phase % 12 < 3) append(s, sparkle(34, -8, 6, kWhite));
    return s;
}

// A gift box with a question mark, held by its bow at the origin.
Shapes mysteryBox(int phase, bool caught) {
    const Color box = Color::rgb(0x8e5bd6), boxDark = Color::rgb(0x5d35a0);
    static const double hop[] = {0, 0, 0, 0, 0, 0, 0, 0, -3, -5, -3, 0};
    static const double shake[] = {-8, 6, -5, 8};
    double dy = caught ? 0 : hop[phase % 12];
    double turn = caught ? shake[phase % 4] : 0;
    Shapes s;
    if (!caught) s.push_back(shadow(0, 46, 22 + dy, 4));
    Shapes b;
    b.push_back(inkV(Shape::roundRect(-19, 14, 38, 30, 4), box, boxDark, 14, 44, 2.5));
    b.push_back(Shape::rect(-4, 14, 8, 30).filled(kGold));
    b.push_back(inkV(Shape::roundRect(-22, 8, 44, 10, 3), lighter(box, 0.2f), box, 8, 18, 2.5));
    b.push_back(Shape::rect(-4, 8, 8, 10).filled(kGold));
    // Bow loops at the top; the tongs hold the knot.
    b.push_back(transformed(ink(Shape::ellipse(0, 0, 8, 4.5), kGold, 2),
                            moveBy(-7, 4) * at(0, 0, 25).matrix()));
    b.push_back(transformed(ink(Shape::ellipse(0, 0, 8, 4.5), kGold, 2),
                            moveBy(7, 4) * at(0, 0, -25).matrix()));
    b.push_back(ink(Shape::circle(0, 6, 3.5), kGoldDark, 1.8));
    append(b, questionMark(-11, 29, 15, kWhite));
    append(b, questionMark(12, 29, 15, kWhite));
    b.push_back(Shape::rect(-16, 19, 4, 20).filled(withAlpha(kWhite, 0.2f)));
    append(s, transformed(b, moveBy(0, dy) * turnAbout(turn, {0, 6})));
    if (!caught && phase % 12 < 4) append(s, sparkle(16, 10 + dy, 5, kWhite));
    return s;
}

// A worn-out boot, held by the top of its shaft.
Shapes oldBoot(int phase, bool caught) {
    const Color leather = Color::rgb(0x7b5a3c), sole = Color::rgb(0x3e2c1e);
    static const double swing[] = {-14, -6, 6, 14, 6, -6};
    double turn = caught ? swing[phase % 6] : 0;
    Shapes s;
    if (!caught) s.push_back(shadow(-6, 43, 22, 3.5));
    Shapes b;
    b.push_back(ink(Shape::path({moveTo(-10, 2), lineTo(10, 2), lineTo(11, 30),
                                 cubicTo(12, 36, 10, 40, 6, 40), lineTo(-24, 40),
                                 cubicTo(-30, 40, -30, 30, -22, 28), lineTo(-11, 24), closePath()}),
                    leather, 2.5));
    b.push_back(ink(Shape::roundRect(-31, 38, 44, 6, 3), sole, 2));
    b.push_back(ink(Shape::roundRect(-12, 0, 24, 5, 2), darker(leather, 0.2f), 2));
    b.push_back(ink(Shape::rect(-6, 14, 9, 8), Color::rgb(0xa88a5c), 1.3));  // a patch
    for (double y : {9.0, 14.0, 19.0})
        b.push_back(Shape::line({{4, y}, {9, y + 2}}).stroked(kCream, 1.4));
    b.push_back(Shape::line({{-20, 36}, {-14, 32}}).stroked(darker(leather, 0.3f), 1.5));
    // The toe has come unstuck.
    b.push_back(Shape::polygon({{-30, 39}, {-20, 39}, {-26, 41}}).filled(kInk));
    append(s, transformed(b, turnAbout(turn, {0, 0})));
    if (!caught) {
        // A fly circling the boot.
        double a = radians(phase * 30.0);
        double fx = -6 + 22 * std::cos(a), fy = 12 + 8 * std::sin(a);
        s.push_back(Shape::ellipse(fx - 2, fy - 2, 2.2, 1.4).filled(withAlpha(kWhite, 0.7f)));
        s.push_back(Shape::circle(fx, fy, 1.6).filled(kInk));
    }
    return s;
}

// A leafy tree standing on its trunk's foot at the origin.
Shapes tree(int phase, bool caught) {
    const Color leaf = Color::rgb(0x4fae4a), leafDark = Color::rgb(0x2f7d34);
    const Color bark = Color::rgb(0x8a5a32);
    static const double sway[] = {0, 0.5, 1, 1.5, 1, 0.5, 0, -0.5, -1, -1.5, -1, -0.5};
    static const double shake[] = {-4, 3, -2, 4};
    double dx = caught ? shake[phase % 4] : sway[phase % 12];
    Shapes s;
    s.push_back(shadow(0, 1, 30, 5));
    s.push_back(inkV(Shape::polygon({{-8, 0}, {-6, -46}, {6, -46}, {8, 0}}), bark,
                     darker(bark, 0.2f), -46, 0, 2.5));
    s.push_back(Shape::line({{-1, -40}, {-12, -56}}).stroked(kOutline, 6));
    s.push_back(Shape::line({{-1, -40}, {-12, -56}}).stroked(bark, 3));
    s.push_back(Shape::line({{-3, -30}, {-2, -8}}).stroked(darker(bark, 0.35f), 1.5));
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {
        {-22, -62, 18}, {20, -64, 19}, {0, -80, 24}, {-10, -54, 15}, {12, -52, 15}};
    Shapes crown;
    for (const Puff& p : puffs)
        crown.push_back(Shape::circle(p.x, p.y, p.r + 2.5).filled(kOutline));
    for (const Puff& p : puffs)
        crown.push_back(Shape::circle(p.x, p.y, p.r)
                            .radial({p.x - p.r * 0.4, p.y - p.r * 0.5}, p.r * 1.6,
                                    {{0, lighter(leaf, 0.25f)}, {1, leafDark}}));
    crown.push_back(Shape::ellipse(-6, -90, 9, 4).filled(withAlpha(kWhite, 0.25f)));
    for (const Point& p : {Point{-18, -66}, Point{14, -58}, Point{4, -84}, Point{24, -70}})
        crown.push_back(ink(Shape::circle(p.x, p.y, 3.6), kRed, 1.2));
    append(s, transformed(crown, moveBy(dx, 0)));
    if (caught) {
        // Leaves shaken loose.
        for (int i = 0; i < 3; ++i) {
            double lx = -26 + i * 24 + (phase % 2) * 4, ly = -30 + ((phase + i) % 4) * 7;
            s.push_back(transformed(ink(Shape::ellipse(0, 0, 4, 2), leaf, 1),
                                    moveBy(lx, ly) * at(0, 0, phase * 40.0 + i * 60).matrix()));
        }
    }
    return s;
}

}  // namespace bc::art::lvl
