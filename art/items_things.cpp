// The things that are not birds: the egg, the mystery box, the old boot and the tree.
#include <cmath>
#include <utility>

#include "art/items_pictures.h"

namespace bc::art::lvl {

namespace {

// The hook is stroked twice, first wide in the outline colour and then thinner in c, which leaves
// a dark rim on both sides. All sizes are in tenths of h: with h = 15 the unit is 1.5, so the
// strokes are 5.1 and 2.7 wide.
void questionMark(Shapes& s, double cx, double cy, double h, const Color& c) {
    double u = h / 10;
    Shape hook = Shape::path(
        {moveTo(cx - 3 * u, cy - 2.5 * u),
         cubicTo(cx - 3 * u, cy - 6 * u, cx + 3.5 * u, cy - 6 * u, cx + 3.2 * u, cy - 2.5 * u),
         cubicTo(cx + 3 * u, cy, cx, cy - 0.5 * u, cx, cy + 2 * u)});
    // Pushed as a copy, because the same hook is moved into the list for the second stroke.
    s.push_back(hook);
    s.back().stroked(kOutline, 3.4 * u);
    s.push_back(std::move(hook));
    s.back().stroked(c, 1.8 * u);
    ink(circle(s, cx, cy + 4.6 * u, 1.3 * u), c, 0.8 * u);
}

}  // namespace

// A big speckled egg, lying along the carry slope from its tip at the origin.
Shapes egg(int phase, bool caught) {
    // A 24-frame cycle: the egg lies still for frames 0 to 15, rocks from 16 to 21, then rests
    // again.
    static const double idleWobble[] = {0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0,
                                        0, 0, 0, 0, 4, 8, 4, -4, -8, -4, 0, 0};
    static const double struggle[] = {-12, 0, 12, 0};
    // phase must not be negative: % keeps the sign, so the index would fall before the table.
    double wobble = caught ? struggle[phase % 4] : idleWobble[phase % 24];
    Shapes s;
    if (!caught) shadow(s, 21, 15, 20, 4.5);
    // A robin-blue egg: it stands out on grass and on snow alike.
    static constexpr Color shell = rgb(0x9fdcf0), shellDark = rgb(0x5fb0cc);
    // Shell, spots and shine are gathered apart from s, so that one pose turns them together while
    // the shadow stays flat.
    Shapes e;
    path(e, {moveTo(0, 0), cubicTo(0, -12, 16, -16, 27, -14), cubicTo(39, -12, 44, -5, 44, 0),
             cubicTo(44, 5, 39, 12, 27, 14), cubicTo(16, 16, 0, 12, 0, 0), closePath()})
        .radial({18, -6}, 30, {{0, lighter(shell, 0.6f)}, {0.55f, shell}, {1, shellDark}})
        .stroked(kOutline, 2.6);
    static constexpr Point spots[] = {{10, -5}, {19, 6},  {28, -7}, {34, 4},
                                      {14, 8},  {24, -1}, {38, -3}};
    for (const Point& p : spots) ellipse(e, p.x, p.y, 2.2, 1.5).filled(rgb(0x3f7f98));
    ellipse(e, 22, -8, 8, 2.8).filled(kWhite, 0.8f);
    // Odd struggle frames are the ones where the table holds 0, so the zigzag shows as the egg
    // passes through its resting slope.
    if (caught && phase % 2 == 1)
        line(e, {{32, -12}, {29, -5}, {33, -1}, {30, 5}}).stroked(kOutline, 1.5);
    // The right-hand turn applies first: the egg rocks about (22, 0), the middle of its 44-pixel
    // length, and is then sloped about the origin. Swapped, it would rock about a point off its
    // own middle.
    Matrix pose = at(0, 0, 20).matrix() * turnAbout(wobble, {22, 0});
    append(s, e, pose);
    if (!caught && phase % 12 < 3) sparkle(s, 34, -8, 6, kWhite);
    return s;
}

// A gift box with a question mark, held by its bow at the origin.
Shapes mysteryBox(int phase, bool caught) {
    static constexpr Color box = rgb(0x8e5bd6), boxDark = rgb(0x5d35a0);
    static const double hop[] = {0, 0, 0, 0, 0, 0, 0, 0, -3, -5, -3, 0};
    static const double shake[] = {-8, 6, -5, 8};
    double dy = caught ? 0 : hop[phase % 12];
    double turn = caught ? shake[phase % 4] : 0;
    Shapes s;
    // The shadow stays on the ground and shrinks as the box rises: at the top of the hop dy is -5,
    // so 22 becomes 17.
    if (!caught) shadow(s, 0, 46, 22 + dy, 4);
    Shapes b;
    inkV(roundRect(b, -19, 14, 38, 30, 4), box, boxDark, 14, 44, 2.5);
    rect(b, -4, 14, 8, 30).filled(kGold);
    // The lid overlaps the top of the box and covers the ribbon there, so the ribbon is painted
    // again on the lid.
    inkV(roundRect(b, -22, 8, 44, 10, 3), lighter(box, 0.2f), box, 8, 18, 2.5);
    rect(b, -4, 8, 8, 10).filled(kGold);
    // Bow loops at the top; the tongs hold the knot.
    transform(ink(ellipse(b, 0, 0, 8, 4.5), kGold, 2), turnedAt(-7, 4, 25));
    transform(ink(ellipse(b, 0, 0, 8, 4.5), kGold, 2), turnedAt(7, 4, -25));
    ink(circle(b, 0, 6, 3.5), kGoldDark, 1.8);
    questionMark(b, -11, 29, 15, kWhite);
    questionMark(b, 12, 29, 15, kWhite);
    rect(b, -16, 19, 4, 20).filled(kWhite, 0.2f);
    // Hop and shake do not mix: dy is 0 when caught and turn is 0 when idle. The shake pivots on
    // the knot's centre.
    append(s, b, moveBy(0, dy) * turnAbout(turn, {0, 6}));
    if (!caught && phase % 12 < 4) sparkle(s, 16, 10 + dy, 5, kWhite);
    return s;
}

// A worn-out boot, held by the top of its shaft.
Shapes oldBoot(int phase, bool caught) {
    static constexpr Color leather = rgb(0x7b5a3c), sole = rgb(0x3e2c1e);
    static const double swing[] = {-14, -6, 6, 14, 6, -6};
    double turn = caught ? swing[phase % 6] : 0;
    Shapes s;
    if (!caught) shadow(s, -6, 43, 22, 3.5);
    Shapes b;
    ink(path(b,
             {moveTo(-10, 2), lineTo(10, 2), lineTo(11, 30), cubicTo(12, 36, 10, 40, 6, 40),
              lineTo(-24, 40), cubicTo(-30, 40, -30, 30, -22, 28), lineTo(-11, 24), closePath()}),
        leather, 2.5);
    // Drawn after the upper so that it hides the upper's bottom edge at y = 40.
    ink(roundRect(b, -31, 38, 44, 6, 3), sole, 2);
    ink(roundRect(b, -12, 0, 24, 5, 2), darker(leather, 0.2f), 2);
    ink(rect(b, -6, 14, 9, 8), rgb(0xa88a5c), 1.3);  // a patch
    for (double y : {9.0, 14.0, 19.0}) line(b, {{4, y}, {9, y + 2}}).stroked(kCream, 1.4);
    line(b, {{-20, 36}, {-14, 32}}).stroked(darker(leather, 0.3f), 1.5);
    // The toe has come unstuck.
    polygon(b, {{-30, 39}, {-20, 39}, {-26, 41}}).filled(kInk);
    append(s, b, turnAbout(turn, {0, 0}));
    if (!caught) {
        // A fly circling the boot.
        double a = radians(phase * 30.0);
        // One lap takes 12 frames on a flat ellipse: phase 0 puts the fly at (16, 12), phase 3 at
        // (-6, 20).
        double fx = -6 + 22 * std::cos(a), fy = 12 + 8 * std::sin(a);
        ellipse(s, fx - 2, fy - 2, 2.2, 1.4).filled(kWhite, 0.7f);
        circle(s, fx, fy, 1.6).filled(kInk);
    }
    return s;
}

// A leafy tree standing on its trunk's foot at the origin.
Shapes tree(int phase, bool caught) {
    static constexpr Color leaf = rgb(0x4fae4a), leafDark = rgb(0x2f7d34);
    static constexpr Color bark = rgb(0x8a5a32);
    static const double sway[] = {0, 0.5, 1, 1.5, 1, 0.5, 0, -0.5, -1, -1.5, -1, -0.5};
    static const double shake[] = {-4, 3, -2, 4};
    double dx = caught ? shake[phase % 4] : sway[phase % 12];
    Shapes s;
    shadow(s, 0, 1, 30, 5);
    inkV(polygon(s, {{-8, 0}, {-6, -46}, {6, -46}, {8, 0}}), bark, darker(bark, 0.2f), -46, 0, 2.5);
    line(s, {{-1, -40}, {-12, -56}}).stroked(kOutline, 6);
    line(s, {{-1, -40}, {-12, -56}}).stroked(bark, 3);
    line(s, {{-3, -30}, {-2, -8}}).stroked(darker(bark, 0.35f), 1.5);
    struct Puff {
        double x, y, r;
    };
    static constexpr Puff puffs[] = {
        {-22, -62, 18}, {20, -64, 19}, {0, -80, 24}, {-10, -54, 15}, {12, -52, 15}};
    Shapes crown;
    // All the dark discs go down before any leaf disc, so the crown gets one outline around the
    // whole; done puff by puff, later rims would cut across earlier leaves.
    for (const Puff& p : puffs) circle(crown, p.x, p.y, p.r + 2.5).filled(kOutline);
    for (const Puff& p : puffs)
        circle(crown, p.x, p.y, p.r)
            .radial({p.x - p.r * 0.4, p.y - p.r * 0.5}, p.r * 1.6,
                    {{0, lighter(leaf, 0.25f)}, {1, leafDark}});
    ellipse(crown, -6, -90, 9, 4).filled(kWhite, 0.25f);
    for (const Point& p : {Point{-18, -66}, Point{14, -58}, Point{4, -84}, Point{24, -70}})
        ink(circle(crown, p.x, p.y, 3.6), kRed, 1.2);
    // Only the crown shifts, so the trunk stays rooted at the origin.
    append(s, crown, moveBy(dx, 0));
    if (caught) {
        // Leaves shaken loose.
        for (int i = 0; i < 3; ++i) {
            // Each leaf drops 7 pixels a frame and starts over after four, one step apart from its
            // neighbour: at phase 0 they are at heights -30, -23 and -16.
            double lx = -26 + i * 24 + (phase % 2) * 4, ly = -30 + ((phase + i) % 4) * 7;
            transform(ink(ellipse(s, 0, 0, 4, 2), leaf, 1),
                      turnedAt(lx, ly, phase * 40.0 + i * 60));
        }
    }
    return s;
}

}  // namespace bc::art::lvl
