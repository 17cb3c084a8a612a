/*
 * Turns short calls into shapes, placements and finished symbols. The shape helpers append to a
 * caller's list and hand back a Pen on the new element, and paint calls chained on that Pen change
 * the shape where it lies. Lists go into a SymbolBuilder through add, child instances through
 * place and tween, and addSymbol builds the result into the library. The ready drawings, such as
 * pill, bird and coin, are lists painted back to front, so the order of their calls decides what
 * covers what.
 */
#include "art/screens_kit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace bc::art::screens {

Transform at(double x, double y) { return Transform{x, y, 0.0, 1.0, 1.0}; }

// The scale comes before the rotation here, the other way round from Transform's own fields: at(x,
// y, 0.1, -60) gives a rotation of -60 and 0.1 for both scales.
Transform at(double x, double y, double scale, double rotation) {
    return Transform{x, y, rotation, scale, scale};
}

Placement placed(std::string_view name, std::string_view symbol, int depth, Transform t, int first,
                 int last) {
    return placement(name, symbol, depth, t, first, last);
}

Placement tweened(std::string_view name, std::string_view symbol, int depth, Transform from,
                  Transform to, int first, int last) {
    Placement p = placement(name, symbol, depth, from, first, last);
    // Only a tweened placement has tweenTo set; placed leaves it as placement made it.
    p.tweenTo = to;
    return p;
}

Placement placed(const char* name, const char* symbol, int depth, const Transform& t, int first,
                 int last) {
    return placement(name, symbol, depth, t, first, last);
}

Placement tweened(const char* name, const char* symbol, int depth, const Transform& from,
                  const Transform& to, int first, int last) {
    Placement p = placement(name, symbol, depth, from, first, last);
    p.tweenTo = to;
    return p;
}

void place(SymbolBuilder& owner, const char* name, const char* symbol, int depth) {
    // The overload called here adds its default range, first 1 and last 0, which is the pair that
    // stands for every frame.
    place(owner, name, symbol, depth, Transform{});
}

void place(SymbolBuilder& owner, const char* name, const char* symbol, int depth,
           const Transform& t, int first, int last) {
    owner.place(placement(name, symbol, depth, t, first, last));
}

void tween(SymbolBuilder& owner, const char* name, const char* symbol, int depth,
           const Transform& from, const Transform& to, int first, int last) {
    owner.place(tweened(name, symbol, depth, from, to, first, last));
}

void place(SymbolBuilder& owner, std::initializer_list<Put> puts) {
    for (const Put& p : puts) {
        place(owner, p.name, p.symbol, p.depth, at(p.x, p.y), p.first, p.last);
    }
}

Color withAlpha(const Color& c, float alpha) {
    Color out = c;
    out.a = alpha;
    return out;
}

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

DrawMotion countUp(int first, int last) {
    DrawMotion m;
    m.clock = DrawMotion::Clock::Timeline;
    m.wave = DrawMotion::Wave::Ease;
    m.first = first;
    m.last = last;
    m.countUp = true;
    return m;
}

void addText(SymbolLibrary& library, std::string_view symbol, TextStyle style) {
    library.add(SymbolBuilder(symbol, SymbolKind::Text).text(std::move(style)).build());
}

void addText(SymbolLibrary& library, const char* symbol, TextStyle style) {
    // The explicit string_view picks the overload above. Passing the bare pointer would choose
    // this same function again and recurse without end.
    addText(library, std::string_view(symbol), std::move(style));
}

// Words holds its colour by reference and its text as a bare pointer, so one made from a temporary
// such as mix(...) must be used up within the same full expression.
void addText(SymbolLibrary& library, const char* symbol, const Words& w) {
    addText(library, symbol, textStyle(w.text, w.size, w.color, w.align, w.box, w.outlined));
}

void placeText(SymbolLibrary& library, SymbolBuilder& owner, const char* symbol, int depth,
               const Words& words, int first, int last) {
    addText(library, symbol, words);
    // The text is placed without a shift, so the box in Words is measured in the owner's own
    // coordinates.
    place(owner, symbol, symbol, depth, Transform{}, first, last);
}

void add(SymbolBuilder& b, const Shapes& shapes, int first, int last) {
    for (const Shape& s : shapes) {
        b.shape(first, last, s);
    }
}

// Each shape is handed over as an rvalue, so the caller should treat the list as used up
// afterwards; the const overload leaves it intact.
void add(SymbolBuilder& b, Shapes&& shapes, int first, int last) {
    for (Shape& s : shapes) {
        b.shape(first, last, std::move(s));
    }
}

// One at a time: the library's range insert is a large piece of code of its own, and these
// lists are short.
void append(Shapes& to, const Shapes& more) {
    // The two lists must be different objects: push_back may reallocate the very vector being
    // walked.
    for (const Shape& s : more) to.push_back(s);
}

void append(Shapes& to, Shapes&& more) {
    for (Shape& s : more) to.push_back(std::move(s));
}

// Works on its own copy, so the caller's list stays where it was unless it was moved in.
// Positions, points and path operations all shift, since which of them a shape uses depends on its
// kind.
Shapes moved(Shapes shapes, double dx, double dy) {
    auto shift = [&](Point& p) {
        p.x += dx;
        p.y += dy;
    };
    for (Shape& s : shapes) {
        s.x += dx;
        s.y += dy;
        for (Point& p : s.points) {
            shift(p);
        }
        for (PathOp& op : s.ops) {
            for (Point& p : op.p) {
                shift(p);
            }
        }
        // Gradient points use the same coordinates as the shape, so they must travel with it;
        // otherwise the outline would move and its shading stay behind. The radii need no change
        // under a plain shift.
        GradientGeometry& g = s.fill.geometry();
        shift(g.p0);
        shift(g.p1);
    }
    return shapes;
}

// The painters are const because they change the shape pointed to, not the Pen. Each returns a
// copy holding the same pointer, so a whole chain paints one shape.
Pen Pen::filled(const Color& c) const {
    shape->filled(c);
    return *this;
}

Pen Pen::stroked(const Color& c, double width) const {
    shape->stroked(c, width);
    return *this;
}

// The given alpha replaces the colour's own; the two are not multiplied.
Pen Pen::filled(const Color& c, float alpha) const { return filled(withAlpha(c, alpha)); }

Pen Pen::stroked(const Color& c, float alpha, double width) const {
    return stroked(withAlpha(c, alpha), width);
}

Pen Pen::linear(const Point& from, const Point& to,
                std::initializer_list<GradientStop> stops) const {
    shape->linear(from, to, stops);
    return *this;
}

Pen Pen::linear(const Point& from, const Point& to, const std::vector<GradientStop>& stops) const {
    shape->linear(from, to, stops);
    return *this;
}

Pen Pen::radial(const Point& centre, double radius,
                std::initializer_list<GradientStop> stops) const {
    shape->radial(centre, radius, stops);
    return *this;
}

Pen Pen::vertical(double y0, double y1, const Color& top, const Color& bottom) const {
    // With both ends at x = 0 the colour changes only with y, so one call suits a shape at any x.
    shape->linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
    return *this;
}

// The Pen points into the vector, as in the helpers below. Finish painting before the next append
// to out, because growth may move the elements and leave the pointer dangling.
Pen ellipse(Shapes& out, double cx, double cy, double rx, double ry) {
    return {&out.emplace_back(Shape::ellipse(cx, cy, rx, ry))};
}

Pen circle(Shapes& out, double cx, double cy, double r) {
    return {&out.emplace_back(Shape::circle(cx, cy, r))};
}

Pen rect(Shapes& out, double x, double y, double w, double h) {
    return {&out.emplace_back(Shape::rect(x, y, w, h))};
}

Pen roundRect(Shapes& out, double x, double y, double w, double h, double r) {
    return {&out.emplace_back(Shape::roundRect(x, y, w, h, r))};
}

Pen polygon(Shapes& out, std::initializer_list<Point> pts) {
    return {&out.emplace_back(Shape::polygon(pts))};
}

Pen polygon(Shapes& out, std::vector<Point> pts) {
    return {&out.emplace_back(Shape::polygon(std::move(pts)))};
}

Pen line(Shapes& out, std::initializer_list<Point> pts) {
    return {&out.emplace_back(Shape::line(pts))};
}

Pen path(Shapes& out, std::initializer_list<PathOp> ops) {
    return {&out.emplace_back(Shape::path(ops))};
}

Pen path(Shapes& out, std::vector<PathOp> ops) {
    return {&out.emplace_back(Shape::path(std::move(ops)))};
}

void addSymbol(SymbolLibrary& library, SymbolBuilder& b) { library.add(b.build()); }

void addSymbol(SymbolLibrary& library, const char* symbol) {
    SymbolBuilder b(symbol);
    addSymbol(library, b);
}

void addDrawing(SymbolLibrary& library, const char* symbol, Shapes&& shapes) {
    SymbolBuilder b(symbol);
    // A named rvalue reference is an lvalue, so without std::move this would pick the copying add.
    add(b, std::move(shapes));
    addSymbol(library, b);
}

Shapes pill(const Box& box, const Color& light, const Color& dark, double radius) {
    const double w = box.width();
    const double h = box.height();
    Shapes out;
    roundRect(out, box.x0, box.y0 + 5, w, h, radius).filled(kShade);
    roundRect(out, box.x0, box.y0, w, h, radius)
        .vertical(box.y0, box.y1, light, dark)
        .stroked(kOutline, 3);
    // The gloss is inset 7 on each side, so the box must be wider than 14. On a box 200 by 56 it
    // is 186 wide and runs from 4 to about 27.5 below the top, just short of the middle.
    roundRect(out, box.x0 + 7, box.y0 + 4, w - 14, h * 0.42, radius * 0.7).filled(kWhite, 0.3f);
    return out;
}

Shapes panel(const Box& box, double radius, const Color& face, const Color& edge) {
    const double w = box.width();
    const double h = box.height();
    Shapes out;
    roundRect(out, box.x0 + 2, box.y0 + 7, w, h, radius).filled(kShade);
    roundRect(out, box.x0, box.y0, w, h, radius).filled(edge).stroked(kOutline, 3);
    // The face is inset by 7 all round, which leaves that much of the edge colour showing as a
    // frame; both sides of the box must exceed 14. The gradient spans the outer box, so the face
    // shows all but its two ends.
    roundRect(out, box.x0 + 7, box.y0 + 7, w - 14, h - 14, radius * 0.7)
        .vertical(box.y0, box.y1, face, mix(face, edge, 0.18f))
        .stroked(mix(edge, kOutline, 0.3f), 1.5);
    return out;
}

Shapes cloud(std::initializer_list<Puff> puffs, const Color& fill, const Color& outline,
             double outlineWidth) {
    return cloud(std::span<const Puff>(puffs.begin(), puffs.size()), fill, outline, outlineWidth);
}

Shapes cloud(std::span<const Puff> puffs, const Color& fill, const Color& outline,
             double outlineWidth) {
    Shapes out;
    // Each outline is a full disc, larger by outlineWidth. Finishing one puff at a time would
    // instead draw the next puff's outline across the last one's fill.
    for (const Puff& p : puffs) {
        circle(out, p.x, p.y, p.r + outlineWidth).filled(outline);
    }
    for (const Puff& p : puffs) {
        circle(out, p.x, p.y, p.r).filled(fill);
    }
    for (const Puff& p : puffs) {
        // The highlight sits up and to the left. Its centre is about 0.39 r from the puff's and
        // its radius is 0.45 r, so it stays inside the fill.
        circle(out, p.x - p.r * 0.25, p.y - p.r * 0.3, p.r * 0.45).filled(kWhite, 0.35f);
    }
    return out;
}

Shapes star(double cx, double cy, double outer, double inner, const Color& fill) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Ten corners 36 degrees apart, outer and inner in turn. y grows downwards, so -90 puts
        // the first tip straight up at (cx, cy - outer), and the next corner is an inner one at
        // -54.
        const double a = radians(-90 + i * 36);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Shapes out;
    polygon(out, std::move(pts)).filled(fill).stroked(kOutline, 2.5);
    circle(out, cx - outer * 0.15, cy - outer * 0.2, outer * 0.18).filled(kWhite, 0.55f);
    return out;
}

Shapes bird(double cx, double cy, double s, const Color& body, const Color& dark,
            bool facingRight) {
    const double f = facingRight ? 1 : -1;
    // Maps the bird's own coordinates to the target; f mirrors x only. With cx = 712, s = 1.3 and
    // facing left, the beak's root at x = 17 lands at 712 - 22.1 = 689.9. Radii use s alone, so
    // they never turn negative through mirroring.
    auto P = [&](double x, double y) { return Point{cx + f * x * s, cy + y * s}; };
    Shapes out;
    // The tail goes first so that the body covers its root. Stroke widths are not multiplied by s,
    // so outlines keep their weight at any size.
    polygon(out, {P(-16, -3), P(-30, -12), P(-27, 2), P(-31, 9)}).filled(dark).stroked(kOutline, 2);
    ellipse(out, cx, cy, 20 * s, 17 * s)
        .radial(P(-5, -7), 24 * s, {{0, mix(body, kWhite, 0.35f)}, {1, body}})
        .stroked(kOutline, 2.5);
    const Point belly = P(5, 6);
    ellipse(out, belly.x, belly.y, 12 * s, 9 * s).filled(kCream);
    const Point wing = P(-5, 1);
    ellipse(out, wing.x, wing.y, 10 * s, 7 * s).filled(dark).stroked(kOutline, 2);
    const Point eye = P(9, -6);
    circle(out, eye.x, eye.y, 5.5 * s).filled(kWhite).stroked(kOutline, 1.5);
    // The pupil sits 1.5 ahead of the eye's centre, so the bird looks where it faces; 1.5 + 2.7
    // stays within the eye's radius of 5.5.
    const Point pupil = P(10.5, -6);
    circle(out, pupil.x, pupil.y, 2.7 * s).filled(kInk);
    const Point glint = P(11.3, -7.3);
    circle(out, glint.x, glint.y, 1 * s).filled(kWhite);
    polygon(out, {P(17, -4), P(28, 0), P(17, 4)}).filled(kGold).stroked(kOutline, 1.5);
    line(out, {P(-4, 15), P(-5, 21)}).stroked(kGoldDark, 2.5);
    line(out, {P(5, 15), P(6, 21)}).stroked(kGoldDark, 2.5);
    return out;
}

Shapes coin(double cx, double cy, double r) {
    Shapes out;
    circle(out, cx, cy, r)
        .radial({cx - r * 0.3, cy - r * 0.35}, r * 1.2,
                {{0, kCream}, {0.35, kGold}, {1, kGoldDark}})
        .stroked(kOutline, 2);
    circle(out, cx, cy, r * 0.68).stroked(kGoldDark, 1.8);
    // The bar is centred, as its offsets are half its sides: r = 20 gives 5.6 by 16.8. Sizes
    // follow r, but the stroke widths above do not.
    roundRect(out, cx - r * 0.14, cy - r * 0.42, r * 0.28, r * 0.84, r * 0.1).filled(kGoldDark);
    return out;
}

void addButton(SymbolLibrary& library, const char* name, const char* label, const Box& box,
               const Color& light, const Color& dark, double textSize) {
    SymbolBuilder b(name, SymbolKind::Button);
    // The radius is half the height, capped at 22: a box 30 high gets fully round ends with 15,
    // one 56 high gets 22.
    add(b, pill(box, light, dark, std::min(box.height() / 2, 22.0)));
    // The label's symbol is named after the button, so "PergaleAgain" gets "PergaleAgainLabel".
    // The temporary string lives until the call returns, which keeps its c_str valid throughout.
    placeText(library, b, (std::string(name) + "Label").c_str(), 1,
              Words(label, textSize, kWhite, TextAlign::Center, box));
    addSymbol(library, b);
}

}  // namespace bc::art::screens
