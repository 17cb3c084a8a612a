/*
 * Builds vector drawings as lists of shapes and passes them, along with child placements and text,
 * to symbol builders. A drawing is collected in a Shapes list and painted there, then add moves it
 * onto a range of frames. To turn or stretch a drawing, transformed rebuilds its shapes as points
 * or path operations and maps these, the fill gradient and the stroke width through a matrix. No
 * state is kept between calls.
 */
#include "art/level_draw.h"

#include <cmath>
#include <utility>

namespace bc::art::lvl {

namespace {

// Control-point distance of a cubic quarter circle.
constexpr double kArcK = 0.5522847498;

// Mapping the control points along with the end points is enough: an affine map of a Bezier curve
// is the curve of its mapped points.
PathOp mapped(PathOp op, const Matrix& m) {
    for (Point& p : op.p) p = m.apply(p);
    return op;
}

// rx and ry are radii. Four cubic quarters start and end at the rightmost point.
std::vector<PathOp> ellipseOps(double cx, double cy, double rx, double ry) {
    double kx = rx * kArcK, ky = ry * kArcK;
    return {moveTo(cx + rx, cy),
            cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry),
            cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy),
            cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry),
            cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy),
            closePath()};
}

// k is measured from the corner, not from the arc's end: r = 10 gives about 4.48, which leaves the
// usual 5.52 between end and control point. r is not clamped, so it must not exceed half of w or
// h; at exactly half, as on the small buttons, two straight edges shrink to nothing.
std::vector<PathOp> roundRectOps(double x, double y, double w, double h, double r) {
    double k = r * (1 - kArcK);
    double x1 = x + w, y1 = y + h;
    return {moveTo(x + r, y),
            lineTo(x1 - r, y),
            cubicTo(x1 - k, y, x1, y + k, x1, y + r),
            lineTo(x1, y1 - r),
            cubicTo(x1, y1 - k, x1 - k, y1, x1 - r, y1),
            lineTo(x + r, y1),
            cubicTo(x + k, y1, x, y1 - k, x, y1 - r),
            lineTo(x, y + r),
            cubicTo(x, y + k, x + k, y, x + r, y),
            closePath()};
}

// A radius has no direction, so it takes the single averaged scale, and a radial gradient stays
// round even when m stretches the axes unequally.
Paint mappedPaint(Paint p, const Matrix& m, double scale) {
    if (p.kind == Paint::Kind::Linear || p.kind == Paint::Kind::Radial) {
        GradientGeometry& g = p.geometry();
        g.p0 = m.apply(g.p0);
        g.p1 = m.apply(g.p1);
        g.r0 *= scale;
        g.r1 *= scale;
    }
    return p;
}

}  // namespace

Transform at(double x, double y, double rotation, double scaleX, double scaleY) {
    return Transform{x, y, rotation, scaleX, scaleY};
}

Transform at(double x, double y) { return Transform{x, y, 0, 1, 1}; }

// The target colour borrows c's alpha, so blending changes the tint without pulling a translucent
// colour towards opaque.
Color darker(const Color& c, float amount) { return mix(c, withAlpha(kOutline, c.a), amount); }
Color lighter(const Color& c, float amount) { return mix(c, withAlpha(kWhite, c.a), amount); }

void place(SymbolBuilder& b, std::string_view name, std::string_view symbol, int depth,
           const Transform& t, int first, int last) {
    b.place(placement(name, symbol, depth, t, first, last));
}

void tween(SymbolBuilder& b, std::string_view name, std::string_view symbol, int depth,
           const Transform& from, const Transform& to, int first, int last) {
    Placement p = placement(name, symbol, depth, from, first, last);
    p.tweenTo = to;
    b.place(std::move(p));
}

void place(SymbolBuilder& b, const char* name, const char* symbol, int depth) {
    place(b, name, symbol, depth, Transform{});
}

void place(SymbolBuilder& b, const char* name, const char* symbol, int depth, const Transform& t,
           int first, int last) {
    // The explicit views select the string_view overload; with the plain pointers this call would
    // resolve to itself and recurse without end.
    place(b, std::string_view(name), std::string_view(symbol), depth, t, first, last);
}

void tween(SymbolBuilder& b, const char* name, const char* symbol, int depth, const Transform& from,
           const Transform& to, int first, int last) {
    tween(b, std::string_view(name), std::string_view(symbol), depth, from, to, first, last);
}

void addText(SymbolLibrary& library, const char* symbol, const char* text, double size,
             const Color& color, TextAlign align, const Box& box, bool outlined) {
    library.add(SymbolBuilder(symbol, SymbolKind::Text)
                    .text(textStyle(text, size, color, align, box, outlined))
                    .build());
}

// Each shape is moved out in list order, so the caller's list must not be drawn from afterwards.
void add(SymbolBuilder& b, Shapes&& shapes, int first, int last) {
    for (Shape& s : shapes) b.shape(first, last, std::move(s));
}

void append(Shapes& to, const Shapes& more, const Matrix& m) {
    to.reserve(to.size() + more.size());
    for (const Shape& s : more) to.push_back(transformed(s, m));
}

Shape& ink(Shape& s, const Color& fill, double width) {
    s.filled(fill);
    if (width > 0) s.stroked(kOutline, width);
    return s;
}

// y0 and y1 are in the shape's own coordinates: a 96 high ribbon centred on 0 passes -48 and 48.
Shape& inkV(Shape& s, const Color& light, const Color& dark, double y0, double y1, double width) {
    s.linear({0, y0}, {0, y1}, {{0, light}, {1, dark}});
    if (width > 0) s.stroked(kOutline, width);
    return s;
}

Shape& clear(Shape& s) {
    s.filled(Color{0, 0, 0, 0});
    s.stroke = Paint{};
    s.strokeWidth = 0;
    return s;
}

Shape& transform(Shape& s, const Matrix& m) { return s = transformed(s, m); }

Shape transformed(const Shape& s, const Matrix& m) {
    // The square root of the area factor: scaling by 2 and 0.5 gives 1 and keeps the stroke width.
    // fabs keeps the root real for mirrored matrices, whose determinant is negative.
    double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    Shape out;
    switch (s.kind) {
        case ShapeKind::Ellipse:
            // For an ellipse w and h hold the radii, unlike the full sizes of the rectangles
            // below.
            out = Shape::path(ellipseOps(s.x, s.y, s.w, s.h));
            break;
        case ShapeKind::Rect:
            out = Shape::polygon(
                {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}});
            break;
        case ShapeKind::RoundRect:
            out = Shape::path(roundRectOps(s.x, s.y, s.w, s.h, s.radius));
            break;
        case ShapeKind::Polygon:
            out = Shape::polygon(s.points);
            break;
        case ShapeKind::Line:
            out = Shape::line(s.points);
            break;
        case ShapeKind::Path:
            out = Shape::path(s.ops);
            break;
    }
    for (Point& p : out.points) p = m.apply(p);
    for (PathOp& op : out.ops) op = mapped(op, m);
    // out is a fresh shape, so paint and stroke have to be carried over explicitly.
    out.fill = mappedPaint(s.fill, m, scale);
    out.stroke = s.stroke;
    out.strokeWidth = s.strokeWidth * scale;
    return out;
}

Shapes transformed(const Shapes& shapes, const Matrix& m) {
    Shapes out;
    out.reserve(shapes.size());
    for (const Shape& s : shapes) out.push_back(transformed(s, m));
    return out;
}

Matrix turnAbout(double degrees, Point centre) {
    // The rightmost matrix applies first: centre to the origin, turn, then back.
    return moveBy(centre.x, centre.y) * at(0, 0, degrees).matrix() * moveBy(-centre.x, -centre.y);
}

Matrix turnedAt(double x, double y, double degrees) {
    return moveBy(x, y) * at(0, 0, degrees).matrix();
}

Matrix moveBy(double dx, double dy) {
    Matrix m;
    m.tx = dx;
    m.ty = dy;
    return m;
}

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips,
                              double turn) {
    std::vector<Point> pts;
    for (int i = 0; i < tips * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate every 180 / tips degrees, so 5 tips give 10 points 36 degrees
        // apart. With y growing downwards, a turn of -90 points the first tip up.
        double a = radians(turn + 180.0 * i / tips);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

Pen shadow(Shapes& s, double cx, double cy, double rx, double ry) {
    return ellipse(s, cx, cy, rx, ry).filled(kShade);
}

void eye(Shapes& s, double cx, double cy, double r, double lookX, double lookY) {
    ink(circle(s, cx, cy, r), kWhite, r * 0.35);
    // A look of length 1 shifts the pupil by 0.35 r, so its edge reaches 0.9 r and stays inside
    // the white; beyond about 1.28 it would cross the rim.
    circle(s, cx + lookX * r * 0.35, cy + lookY * r * 0.35, r * 0.55).filled(kInk);
    circle(s, cx + lookX * r * 0.35 - r * 0.2, cy + lookY * r * 0.35 - r * 0.22, r * 0.2)
        .filled(kWhite);
}

void sparkle(Shapes& s, double cx, double cy, double r, const Color& c) {
    polygon(s, starPoints(cx, cy, r, r * 0.28, 4, -90)).filled(c);
}

// Returns a list of its own, which can go straight into add as a temporary.
Shapes sparkle(double cx, double cy, double r, const Color& c) {
    Shapes s;
    sparkle(s, cx, cy, r, c);
    return s;
}

}  // namespace bc::art::lvl
