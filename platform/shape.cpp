/*
 * Builds shapes and answers three questions about them: whether two are identical, whether a point
 * hits one, and what box one covers. Hit tests and bounds share their groundwork: outline flattens
 * a shape into polylines, prepare reduces these to a convex hull and a box, and shapeContains and
 * shapeBounds work from the result. The overloads that take no ShapeGeometry prepare one for that
 * single call, so repeated queries are cheaper with one that is kept. A ShapeGeometry describes
 * the shape as it was when prepared, so it has to be made again after the shape changes.
 */
#include "platform/shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bc {

// A paint that holds no gradient reads one shared empty geometry, so reading allocates nothing,
// unlike the non-const overload, which makes one.
const GradientGeometry& Paint::geometry() const {
    static const GradientGeometry none;
    return gradient.get() ? *gradient.get() : none;
}

Shape Shape::ellipse(double cx, double cy, double rx, double ry) {
    Shape s;
    s.kind = ShapeKind::Ellipse;
    s.x = cx;
    s.y = cy;
    s.w = rx;
    s.h = ry;
    return s;
}

Shape Shape::rect(double x, double y, double w, double h) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    return s;
}

Shape Shape::roundRect(double x, double y, double w, double h, double r) {
    Shape s = rect(x, y, w, h);
    s.kind = ShapeKind::RoundRect;
    // The radius is held between 0 and half the shorter side, so that neighbouring corners cannot
    // overlap: a 10 by 4 rectangle asked for radius 3 gets 2.
    s.radius = std::max(0.0, std::min(r, std::min(w, h) / 2));
    return s;
}

Shape Shape::polygon(std::vector<Point> pts) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(pts);
    return s;
}

Shape Shape::line(std::vector<Point> pts) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.points = std::move(pts);
    return s;
}

Shape Shape::path(std::vector<PathOp> ops) {
    Shape s;
    s.kind = ShapeKind::Path;
    s.ops = std::move(ops);
    return s;
}

Shape& Shape::filled(const Color& c) {
    // Starting from a fresh paint drops any gradient left by an earlier call, which would
    // otherwise still count in identical and shapeHash.
    fill = Paint{};
    fill.kind = Paint::Kind::Solid;
    fill.color = c;
    return *this;
}

Shape& Shape::linear(Point from, Point to, std::vector<GradientStop> stops) {
    fill = Paint{};
    fill.kind = Paint::Kind::Linear;
    GradientGeometry& g = fill.geometry();
    g.p0 = from;
    g.p1 = to;
    g.stops = std::move(stops);
    // The first stop's colour doubles as the paint's plain colour; with no stops it stays at the
    // default.
    if (!g.stops.empty()) fill.color = g.stops.front().color;
    return *this;
}

Shape& Shape::radial(Point centre, double radius, std::vector<GradientStop> stops) {
    fill = Paint{};
    fill.kind = Paint::Kind::Radial;
    GradientGeometry& g = fill.geometry();
    g.p0 = centre;
    g.p1 = centre;
    g.r0 = 0;
    g.r1 = radius;
    g.stops = std::move(stops);
    if (!g.stops.empty()) fill.color = g.stops.front().color;
    return *this;
}

Shape& Shape::stroked(const Color& c, double width) {
    stroke = Paint{};
    stroke.kind = Paint::Kind::Solid;
    stroke.color = c;
    strokeWidth = width;
    return *this;
}

namespace {

// Identity is by bits, so that 0 and -0 stay apart (they draw alike but would print apart)
// and a shape equals itself whatever it holds.
std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
// The upper 32 bits of the result are zero, which lets Hasher pack two colour channels into one
// word.
std::uint64_t bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Folds 64-bit words into one running value that depends on their order. Doubles and floats enter
// by their bits, just as same compares them, so identical shapes get equal hashes.
struct Hasher {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void add(std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull ^ (h >> 29); }
    void add(double v) { add(bits(v)); }
    void add(Point p) { add(p.x), add(p.y); }
    void add(Color c) { add(bits(c.r) | bits(c.g) << 32), add(bits(c.b) | bits(c.a) << 32); }
    void add(const Paint& p) {
        // Binding every field makes a new one fail to compile until it is counted here.
        const auto& [kind, color, gradient] = p;
        const auto& [p0, p1, r0, r1, stops] = p.geometry();
        add(std::uint64_t(kind)), add(color), add(p0), add(p1), add(r0), add(r1);
        // The count goes in ahead of the items, so where one list ends and the next field begins
        // is part of the hash.
        add(std::uint64_t(stops.size()));
        for (const GradientStop& g : stops) add(g.offset), add(g.color);
    }
};

bool same(double a, double b) { return bits(a) == bits(b); }
bool same(float a, float b) { return bits(a) == bits(b); }
bool same(Point a, Point b) { return same(a.x, b.x) && same(a.y, b.y); }
bool same(Color a, Color b) {
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}
bool same(const GradientStop& a, const GradientStop& b) {
    return same(a.offset, b.offset) && same(a.color, b.color);
}
bool same(const PathOp& a, const PathOp& b) {
    return a.kind == b.kind && same(a.p[0], b.p[0]) && same(a.p[1], b.p[1]) && same(a.p[2], b.p[2]);
}
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return same(x, y); });
}
bool same(const Paint& a, const Paint& b) {
    const auto& [kind, color, gradient] = a;
    // Gradients are compared by value through geometry(), so a paint that holds none equals one
    // that holds an untouched geometry.
    const auto& [p0, p1, r0, r1, stops] = a.geometry();
    return kind == b.kind && same(color, b.color) && same(p0, b.p0()) && same(p1, b.p1()) &&
           same(r0, b.r0()) && same(r1, b.r1()) && same(stops, b.stops());
}

}  // namespace

bool identical(const Shape& a, const Shape& b) {
    const auto& [kind, x, y, w, h, radius, points, ops, fill, stroke, strokeWidth] = a;
    return kind == b.kind && same(x, b.x) && same(y, b.y) && same(w, b.w) && same(h, b.h) &&
           same(radius, b.radius) && same(strokeWidth, b.strokeWidth) && same(points, b.points) &&
           same(ops, b.ops) && same(fill, b.fill) && same(stroke, b.stroke);
}

std::size_t shapeHash(const Shape& s) {
    const auto& [kind, x, y, w, h, radius, points, ops, fill, stroke, strokeWidth] = s;
    Hasher hs;
    hs.add(std::uint64_t(kind)), hs.add(x), hs.add(y), hs.add(w), hs.add(h), hs.add(radius);
    hs.add(strokeWidth);
    hs.add(std::uint64_t(points.size()));
    for (Point p : points) hs.add(p);
    hs.add(std::uint64_t(ops.size()));
    for (const PathOp& op : ops)
        hs.add(std::uint64_t(op.kind)), hs.add(op.p[0]), hs.add(op.p[1]), hs.add(op.p[2]);
    hs.add(fill), hs.add(stroke);
    // Folds the upper half into the lower, so that it still counts where size_t has 32 bits.
    return static_cast<std::size_t>(hs.h ^ (hs.h >> 32));
}

PathOp moveTo(double x, double y) { return {PathOp::Kind::Move, {{x, y}, {}, {}}}; }
PathOp lineTo(double x, double y) { return {PathOp::Kind::Line, {{x, y}, {}, {}}}; }
PathOp cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    return {PathOp::Kind::Cubic, {{x1, y1}, {x2, y2}, {x, y}}};
}
PathOp closePath() { return {PathOp::Kind::Close, {}}; }

namespace {

// Steps in a full turn. The arc helper takes a quarter of them, so a multiple of 4 keeps round
// corners as fine as ellipses.
constexpr int kArcSteps = 64;
constexpr int kCurveSteps = 16;

// Appends both end points as well as those between, 17 in all for 16 steps. Angles are in radians.
void arc(std::vector<Point>& out, double cx, double cy, double r, double from, double to) {
    int steps = kArcSteps / 4;
    for (int i = 0; i <= steps; ++i) {
        double t = from + (to - from) * i / steps;
        out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
}

struct Poly {
    std::vector<Point> pts;
    bool closed = false;
};

// Flattens a shape into polylines. A closed one does not repeat its first point: whoever walks it
// has to join the last point to the first.
std::vector<Poly> outline(const Shape& s) {
    std::vector<Poly> polys;
    switch (s.kind) {
        case ShapeKind::Ellipse: {
            Poly p;
            p.closed = true;
            for (int i = 0; i < kArcSteps; ++i) {
                double t = 2 * kPi * i / kArcSteps;
                p.pts.push_back({s.x + s.w * std::cos(t), s.y + s.h * std::sin(t)});
            }
            polys.push_back(std::move(p));
            break;
        }
        case ShapeKind::Rect:
            polys.push_back(
                {{{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}}, true});
            break;
        case ShapeKind::RoundRect: {
            Poly p;
            p.closed = true;
            double r = s.radius;
            // The corners run from top right through bottom right and bottom left to top left. The
            // straight sides need no points of their own, since each arc ends where a side starts
            // and the next arc begins where it ends.
            arc(p.pts, s.x + s.w - r, s.y + r, r, -kPi / 2, 0);
            arc(p.pts, s.x + s.w - r, s.y + s.h - r, r, 0, kPi / 2);
            arc(p.pts, s.x + r, s.y + s.h - r, r, kPi / 2, kPi);
            arc(p.pts, s.x + r, s.y + r, r, kPi, 3 * kPi / 2);
            polys.push_back(std::move(p));
            break;
        }
        case ShapeKind::Polygon:
            polys.push_back({s.points, true});
            break;
        case ShapeKind::Line:
            polys.push_back({s.points, false});
            break;
        case ShapeKind::Path: {
            Poly cur;
            Point pen{0, 0};
            // Ends the current subpath and starts an empty one. A subpath of fewer than two points
            // is dropped, so a Move followed by another Move leaves nothing behind.
            auto flush = [&](bool closed) {
                if (cur.pts.size() > 1) {
                    cur.closed = closed;
                    polys.push_back(cur);
                }
                cur = Poly{};
            };
            for (const PathOp& op : s.ops) {
                switch (op.kind) {
                    case PathOp::Kind::Move:
                        flush(false);
                        pen = op.p[0];
                        cur.pts.push_back(pen);
                        break;
                    case PathOp::Kind::Line:
                        // After a Close the list is empty, so a line that follows without a Move
                        // starts from the pen.
                        if (cur.pts.empty()) cur.pts.push_back(pen);
                        pen = op.p[0];
                        cur.pts.push_back(pen);
                        break;
                    case PathOp::Kind::Cubic: {
                        if (cur.pts.empty()) cur.pts.push_back(pen);
                        Point p0 = pen;
                        // The curve's start is already in the list, so i begins at 1. At i = 16, t
                        // is 1 and the weights are 0, 0, 0 and 1, which lands on the end point.
                        for (int i = 1; i <= kCurveSteps; ++i) {
                            double t = double(i) / kCurveSteps, u = 1 - t;
                            double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t,
                                   d = t * t * t;
                            cur.pts.push_back(
                                {a * p0.x + b * op.p[0].x + c * op.p[1].x + d * op.p[2].x,
                                 a * p0.y + b * op.p[0].y + c * op.p[1].y + d * op.p[2].y});
                        }
                        pen = op.p[2];
                        break;
                    }
                    case PathOp::Kind::Close: {
                        // Read before flush empties the list: closing takes the pen back to where
                        // the subpath began.
                        Point start = cur.pts.empty() ? pen : cur.pts.front();
                        flush(true);
                        pen = start;
                        break;
                    }
                }
            }
            // An unclosed filled path fills as if closed.
            flush(s.fill.visible());
            break;
        }
    }
    return polys;
}

// Projects p onto the line through a and b and clamps t to the segment's ends; a segment of no
// length takes t = 0 and measures to a. For p (5, 3), a (0, 0) and b (4, 0), t is 20 / 16 = 1.25,
// clamped to 1, so the distance is measured to (4, 0) and is the square root of 10.
double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// Non-zero winding.
bool insidePolygon(const std::vector<Point>& pts, Point p) {
    int winding = 0;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // The wrap to the first point closes the polygon, whatever its closed flag says.
        Point a = pts[i], b = pts[(i + 1) % n];
        double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // An edge counts when it crosses the horizontal line through p on one particular side of
        // p. Its end with the smaller y is included and the other is not, so a vertex shared by
        // two edges is not counted twice. In the square (0, 0), (4, 0), (4, 4), (0, 4) with p (2,
        // 2), the edge at x = 4 has cross = 8 and adds 1, while the edge at x = 0 fails its sign
        // test, leaving a winding of 1.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

bool hasFill(const Shape& s) { return s.fill.visible() && s.kind != ShapeKind::Line; }
bool hasStroke(const Shape& s) { return s.stroke.visible() && s.strokeWidth > 0; }

// Andrew's monotone chain.
std::vector<Point> convexHull(std::vector<Point> pts) {
    // Both passes below rely on the points being in order.
    sortPoints(pts);
    if (pts.size() < 3) return pts;
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> h(2 * pts.size());
    size_t k = 0;
    // Builds one side of the hull. Removing on a cross product of 0 as well drops points that lie
    // in the middle of a straight edge.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // Walks back along the other side; t keeps the removal from reaching into the side already
    // built.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The walk back ends on the starting point again, so the last entry is cut off.
    h.resize(k - 1);
    h.shrink_to_fit();
    return h;
}

}  // namespace

ShapeGeometry prepare(const Shape& s) {
    ShapeGeometry g;
    // Ellipses and rectangles are tested and bounded exactly from their numbers; they
    // need an outline only to hit-test a stroke.
    const bool exact = s.kind == ShapeKind::Ellipse || s.kind == ShapeKind::Rect;
    if (exact && !hasStroke(s)) {
        // An ellipse leaves the hull empty, because shapeBounds measures it from its centre and
        // radii.
        if (s.kind == ShapeKind::Rect)
            g.hull = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
        // The box is not set yet, so shapeBounds works it out from the hull or radii instead of
        // taking its shortcut through the box.
        g.box = shapeBounds(s, g, Matrix{});
        return g;
    }
    std::vector<Point> all;
    // The points of all subpaths go into one hull, which is enough for bounds.
    for (auto& p : outline(s)) all.insert(all.end(), p.pts.begin(), p.pts.end());
    g.hull = convexHull(std::move(all));
    g.box = shapeBounds(s, g, Matrix{});
    return g;
}

namespace {

// Flattens the outline on first need and keeps it in the mutable member, so even a const
// ShapeGeometry is written to here. The shape has to be the one the geometry was prepared from,
// since a kept outline is returned without looking at the shape again.
const std::vector<ShapeGeometry::Polyline>& outlineOf(const Shape& s, const ShapeGeometry& g) {
    static const std::vector<ShapeGeometry::Polyline> none;
    const bool exact = s.kind == ShapeKind::Ellipse || s.kind == ShapeKind::Rect;
    if (exact && !hasStroke(s)) return none;
    if (!g.outline) {
        std::vector<ShapeGeometry::Polyline> polys;
        for (auto& p : outline(s)) {
            p.pts.shrink_to_fit();
            polys.push_back({std::move(p.pts), p.closed});
        }
        polys.shrink_to_fit();
        g.outline = std::make_unique<const std::vector<ShapeGeometry::Polyline>>(std::move(polys));
    }
    return *g.outline;
}

}  // namespace

std::vector<std::vector<Point>> flatten(const Shape& s) {
    std::vector<std::vector<Point>> out;
    for (auto& p : outline(s)) {
        // The result carries no closed flag, so closure is shown by repeating the first point.
        if (p.closed && !p.pts.empty()) p.pts.push_back(p.pts.front());
        out.push_back(std::move(p.pts));
    }
    return out;
}

bool shapeContains(const Shape& s, Point p) { return shapeContains(s, prepare(s), p); }

std::optional<Box> shapeBounds(const Shape& s, const Matrix& m) {
    return shapeBounds(s, prepare(s), m);
}

bool shapeContains(const Shape& s, const ShapeGeometry& prepared, Point p) {
    // The box includes the stroke, so a point outside it can be refused before any outline is
    // made. A shape without a box passes this test but finds nothing to hit below.
    if (prepared.box && (p.x < prepared.box->x0 || p.x > prepared.box->x1 ||
                         p.y < prepared.box->y0 || p.y > prepared.box->y1))
        return false;
    const auto& polys = outlineOf(s, prepared);
    if (hasFill(s)) {
        if (s.kind == ShapeKind::Ellipse) {
            // A radius of zero would be a divisor below, and such an ellipse has no inside.
            if (s.w > 0 && s.h > 0) {
                double dx = (p.x - s.x) / s.w, dy = (p.y - s.y) / s.h;
                if (dx * dx + dy * dy <= 1) return true;
            }
        } else if (s.kind == ShapeKind::Rect) {
            if (p.x >= s.x && p.x <= s.x + s.w && p.y >= s.y && p.y <= s.y + s.h) return true;
        } else {
            // Fewer than three points enclose no area, so such a polyline can be hit only by its
            // stroke.
            for (const auto& poly : polys)
                if (poly.pts.size() > 2 && insidePolygon(poly.pts, p)) return true;
        }
    }
    if (hasStroke(s)) {
        double half = s.strokeWidth / 2;
        for (const auto& poly : polys) {
            const auto& pts = poly.pts;
            size_t n = pts.size();
            // A lone point has no segments for the loop below, so it is measured as a segment of
            // no length and is hit as a round dot.
            if (n == 1 && segmentDistance(p, pts[0], pts[0]) <= half) return true;
            for (size_t i = 0; i + 1 < n; ++i)
                if (segmentDistance(p, pts[i], pts[i + 1]) <= half) return true;
            // The closing side is not stored. With two points it would be the same segment the
            // loop has just measured, hence n > 2.
            if (poly.closed && n > 2 && segmentDistance(p, pts[n - 1], pts[0]) <= half) return true;
        }
    }
    return false;
}

std::optional<Box> shapeBounds(const Shape& s, const ShapeGeometry& g, const Matrix& m) {
    if (!hasFill(s) && !hasStroke(s)) return std::nullopt;
    // Positive scales keep each box edge on its own side, so the corners need no sorting: x from 0
    // to 10 with a = 2 and tx = 5 becomes 5 to 25.
    if (g.box && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // No turn: the box scales and moves with the shape (stroke scaled the same way).
        return Box{m.a * g.box->x0 + m.tx, m.d * g.box->y0 + m.ty, m.a * g.box->x1 + m.tx,
                   m.d * g.box->y1 + m.ty};
    }
    std::optional<Box> box;
    auto add = [&](Point p) {
        if (box)
            box->include(p);
        else
            box = Box::around(p);
    };
    if (s.kind == ShapeKind::Ellipse) {
        Point c = m.apply({s.x, s.y});
        // Along the ellipse, x swings about the centre by a·w·cos t + c·h·sin t, whose peak is the
        // root of the summed squares. This gives the exact half-width, where mapping the corners
        // of the unturned box could give one too large. For radii 3 and 4 and a quarter turn (a =
        // 0, c = -1), hx is 4 and hy is 3.
        double hx = std::sqrt(m.a * s.w * m.a * s.w + m.c * s.h * m.c * s.h);
        double hy = std::sqrt(m.b * s.w * m.b * s.w + m.d * s.h * m.d * s.h);
        add({c.x - hx, c.y - hy});
        add({c.x + hx, c.y + hy});
    } else {
        // An affine map takes the hull to the hull of the mapped points, so no point inside it can
        // reach further out.
        for (Point p : g.hull) add(m.apply(p));
    }
    if (box && hasStroke(s)) {
        // These are the lengths that m gives to a unit step along x and along y. The larger one
        // scales the stroke: width 2 under scales 3 and 1 widens the box by 3 on each side.
        double sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
        double half = s.strokeWidth / 2 * std::max(sx, sy);
        box->x0 -= half;
        box->y0 -= half;
        box->x1 += half;
        box->y1 += half;
    }
    return box;
}

}  // namespace bc
