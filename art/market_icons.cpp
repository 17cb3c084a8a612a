/*
 * Builds five pictures as lists of shapes painted back to front, so the order of the calls decides
 * what covers what. Positions and sizes are offsets from (cx, cy) multiplied by s, while the
 * kOutline widths on the bodies are plain numbers that do not follow s. No state is kept between
 * calls, and the polar helper turns angles into points for the two pictures built from arcs.
 */
#include "art/market_icons.h"

#include <cmath>

namespace bc::art::screens {
namespace {

// The y axis points down, so angles run clockwise on screen: 0 is right, 90 is the bottom and 270
// the top.
Point polar(double cx, double cy, double r, double degrees) {
    return {cx + r * std::cos(radians(degrees)), cy + r * std::sin(radians(degrees))};
}

}  // namespace

Shapes horseshoe(double cx, double cy, double s) {
    // A U open at the top (the lucky way up), with nail holes along it.
    const double outer = 32 * s, inner = 19 * s;
    const double c = cy + 4 * s;
    std::vector<Point> pts;
    // From -25 to 205 the arc passes through the bottom and leaves a 130 degree gap centred on the
    // top.
    for (int a = -25; a <= 205; a += 10) {
        pts.push_back(polar(cx, c, outer, a));
    }
    // The inner arc runs backwards so that the 48 points form one closed band. Run forwards, the
    // joining edges would cross the opening.
    for (int a = 205; a >= -25; a -= 10) {
        pts.push_back(polar(cx, c, inner, a));
    }
    Shapes out;
    // The shadow is the same outline 4 * s lower. It has to come before the metal, which then
    // hides all but its lower edge.
    append(out, moved({Shape::polygon(pts).filled(kShade)}, 0, 4 * s));
    polygon(out, pts)
        .linear({cx, c - outer}, {cx, c + outer}, {{0, mix(kMetal, kWhite, 0.5f)}, {1, kMetalDark}})
        .stroked(kOutline, 2.5);
    for (int a : {-5, 30, 65, 115, 150, 185}) {
        // The holes sit midway between the two arcs, at radius 25.5 * s, and their angles pair up
        // around 90, such as 30 with 150.
        const Point p = polar(cx, c, (outer + inner) / 2, a);
        circle(out, p.x, p.y, 2.6 * s).filled(kInk);
    }
    append(out, star(cx + 26 * s, cy - 26 * s, 9 * s, 4 * s, kGold));
    return out;
}

Shapes flask(double cx, double cy, double s) {
    const double r = 25 * s;
    const double by = cy + 10 * s;
    Shapes out;
    ellipse(out, cx, by + r + 2 * s, r * 0.9, 5 * s).filled(kShade);
    rect(out, cx - 8 * s, cy - 30 * s, 16 * s, 22 * s)
        .filled(mix(kSky, kWhite, 0.6f))
        .stroked(kOutline, 2.5);
    // The bowl reaches up to cy - 15 * s and the neck down to cy - 8 * s, so painting the bowl
    // second covers the neck's lower edge.
    circle(out, cx, by, r).filled(mix(kSky, kWhite, 0.6f)).stroked(kOutline, 2.5);
    // The potion fills the bowl below its surface line.
    std::vector<Point> potion;
    // Only the lower arc is listed. Closing the polygon joins 175 back to 5 degrees with a
    // straight line, which becomes the liquid's surface, and the radius of r - 3 * s leaves a rim
    // of glass.
    for (int a = 5; a <= 175; a += 10) {
        potion.push_back(polar(cx, by, r - 3 * s, a));
    }
    polygon(out, potion)
        .linear({cx, by}, {cx, by + r}, {{0, mix(kRed, kWhite, 0.25f)}, {1, kRedDark}});
    circle(out, cx - 6 * s, by + 10 * s, 3 * s).filled(kWhite, 0.7f);
    circle(out, cx + 7 * s, by + 6 * s, 2 * s).filled(kWhite, 0.7f);
    ellipse(out, cx - 11 * s, by - 8 * s, 5 * s, 9 * s).filled(kWhite, 0.65f);
    // The stopper covers the top 3 * s of the neck and overhangs it by 2 * s on each side.
    roundRect(out, cx - 10 * s, cy - 38 * s, 20 * s, 11 * s, 3 * s)
        .filled(kWood)
        .stroked(kOutline, 2);
    // A lightning spark: strength.
    polygon(out, {{cx + 20 * s, cy - 30 * s},
                  {cx + 30 * s, cy - 30 * s},
                  {cx + 25 * s, cy - 20 * s},
                  {cx + 31 * s, cy - 20 * s},
                  {cx + 18 * s, cy - 4 * s},
                  {cx + 22 * s, cy - 16 * s},
                  {cx + 16 * s, cy - 16 * s}})
        .filled(kGold)
        .stroked(kOutline, 1.5);
    return out;
}

Shapes egg(double cx, double cy, double s) {
    Shapes out;
    ellipse(out, cx, cy + 30 * s, 20 * s, 5 * s).filled(kShade);
    // Four curves run clockwise from the top. The control points beside each join lie in line with
    // it, which keeps the outline smooth; the widest point, at cy + 8 * s, is below the middle.
    path(out,
         {moveTo(cx, cy - 32 * s),
          cubicTo(cx + 18 * s, cy - 32 * s, cx + 26 * s, cy - 2 * s, cx + 26 * s, cy + 8 * s),
          cubicTo(cx + 26 * s, cy + 24 * s, cx + 14 * s, cy + 30 * s, cx, cy + 30 * s),
          cubicTo(cx - 14 * s, cy + 30 * s, cx - 26 * s, cy + 24 * s, cx - 26 * s, cy + 8 * s),
          cubicTo(cx - 26 * s, cy - 2 * s, cx - 18 * s, cy - 32 * s, cx, cy - 32 * s), closePath()})
        .radial({cx - 8 * s, cy - 10 * s}, 36 * s, {{0, kCream}, {0.45, kGold}, {1, kGoldDark}})
        .stroked(kOutline, 2.5);
    ellipse(out, cx - 9 * s, cy - 12 * s, 5 * s, 9 * s).filled(kWhite, 0.7f);
    append(out, star(cx + 24 * s, cy - 24 * s, 8 * s, 3.5 * s, kWhite));
    append(out, star(cx - 24 * s, cy + 18 * s, 6 * s, 2.6 * s, kWhite));
    return out;
}

Shapes hay(double cx, double cy, double s) {
    const double w = 66 * s, h = 46 * s;
    const double x0 = cx - w / 2, y0 = cy - h / 2 + 4 * s;
    Shapes out;
    ellipse(out, cx, y0 + h + 2 * s, w * 0.55, 5 * s).filled(kShade);
    roundRect(out, x0, y0, w, h, 10 * s)
        .vertical(y0, y0 + h, mix(kGold, kWhite, 0.3f), kGoldDark)
        .stroked(kOutline, 2.5);
    for (int i = 0; i < 6; ++i) {
        const double y = y0 + 8 * s + i * 6.5 * s;
        // Odd rows shift right by 8 * s. The furthest straw then ends 62 * s from the left edge,
        // inside the 66 * s bale.
        const double x = x0 + 6 * s + (i % 2) * 8 * s;
        line(out, {{x, y}, {x + 22 * s, y - 2 * s}}).stroked(kGoldDark, 1.5);
        line(out, {{x + 30 * s, y + 1 * s}, {x + 48 * s, y - 1 * s}}).stroked(kGoldDark, 1.5);
    }
    // The bands come after the straws so that they lie over them.
    for (double fx : {0.3, 0.7}) {
        rect(out, x0 + w * fx - 3 * s, y0, 6 * s, h).filled(kRedDark).stroked(kOutline, 1.2);
    }
    // Loose straws poking out.
    line(out, {{x0 + 8 * s, y0 + 2 * s}, {x0 + 2 * s, y0 - 8 * s}}).stroked(kGoldDark, 2);
    line(out, {{x0 + w - 10 * s, y0 + 2 * s}, {x0 + w - 2 * s, y0 - 9 * s}}).stroked(kGoldDark, 2);
    return out;
}

Shapes scissors(double cx, double cy, double s) {
    Shapes out;
    const Point pivot{cx, cy - 2 * s};
    for (double side : kSides) {
        const Point tipP{cx + side * 20 * s, cy - 34 * s};
        const double dx = tipP.x - pivot.x, dy = tipP.y - pivot.y;
        const double len = std::hypot(dx, dy);
        // (nx, ny) is the blade's direction turned a quarter and cut to 6 * s, half the width at
        // the base. The division needs s to be non-zero, since len is about 37.7 * s.
        const double nx = -dy / len * 6 * s, ny = dx / len * 6 * s;
        // The base lies 6 * s past the pivot on the side away from the tip, so the blades overlap
        // there.
        const Point base{pivot.x - dx / len * 6 * s, pivot.y - dy / len * 6 * s};
        polygon(out, {{base.x - nx, base.y - ny}, tipP, {base.x + nx, base.y + ny}})
            .linear({cx, cy - 34 * s}, {cx, cy}, {{0, mix(kMetal, kWhite, 0.5f)}, {1, kMetalDark}})
            .stroked(kOutline, 2);
    }
    // A second loop puts both handles over both blades.
    for (double side : kSides) {
        const Point ring{cx + side * 13 * s, cy + 20 * s};
        line(out, {pivot, {ring.x - side * 3 * s, ring.y - 8 * s}}).stroked(kOutline, 8 * s);
        // The red stroke is 3 * s narrower than the dark one beneath it, which leaves a 1.5 * s
        // rim on either side. The rings below use the same pair of widths.
        line(out, {pivot, {ring.x - side * 3 * s, ring.y - 8 * s}}).stroked(kRed, 5 * s);
        circle(out, ring.x, ring.y, 10 * s).stroked(kOutline, 8 * s);
        circle(out, ring.x, ring.y, 10 * s).stroked(kRed, 5 * s);
    }
    circle(out, pivot.x, pivot.y, 3.5 * s).filled(kGold).stroked(kOutline, 1.5);
    return out;
}

}  // namespace bc::art::screens
