/*
 * Turns a shape into a packed outline: one byte per operation in one list, its points in another.
 * The entry point picks a writer by the shape's kind, and they all append through the same small
 * helper, which keeps the two lists in step. A reader has to walk both together, since the kind
 * alone tells how many points belong to an operation. Neither list is cleared, so outlines can
 * follow one another.
 */
#include "render/shape_path.h"

#include <algorithm>

#include "render/packed_ops.h"

namespace bc {

namespace {

// Control-point distance that makes a cubic follow a quarter circle.
constexpr double kKappa = 0.5522847498307936;

struct Out {
    std::vector<std::uint8_t>& kinds;
    std::vector<Point>& points;
    void move(double x, double y) { add(PathOp::Kind::Move, {x, y}); }
    void line(double x, double y) { add(PathOp::Kind::Line, {x, y}); }
    void cubic(double x1, double y1, double x2, double y2, double x, double y) {
        kinds.push_back(std::uint8_t(PathOp::Kind::Cubic));
        points.insert(points.end(), {{x1, y1}, {x2, y2}, {x, y}});
    }
    void close() { kinds.push_back(std::uint8_t(PathOp::Kind::Close)); }
    void op(const PathOp& o) {
        kinds.push_back(std::uint8_t(o.kind));
        // Takes just as many points as the kind uses; copying spare slots would shift every later
        // operation's points.
        points.insert(points.end(), o.p, o.p + pointsOf(o.kind));
    }
    void add(PathOp::Kind k, Point p) {
        kinds.push_back(std::uint8_t(k));
        points.push_back(p);
    }
};

void ellipse(double cx, double cy, double rx, double ry, Out& out) {
    double kx = rx * kKappa, ky = ry * kKappa;
    out.move(cx + rx, cy);
    out.cubic(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    out.cubic(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    out.cubic(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    out.cubic(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    out.close();
}

void roundRect(const Shape& s, Out& out) {
    // At most half the shorter side, so opposite corners never overlap: radius 30 on a 100 x 40
    // box becomes 20.
    double r = std::clamp(s.radius, 0.0, std::min(s.w, s.h) / 2);
    // Measured from the box's corner, not from the arc's end: for r = 10, k is about 4.48, leaving
    // the control point 5.52 from the arc's end.
    double k = r * (1 - kKappa);
    double x0 = s.x, y0 = s.y, x1 = s.x + s.w, y1 = s.y + s.h;
    out.move(x0 + r, y0);
    out.line(x1 - r, y0);
    out.cubic(x1 - k, y0, x1, y0 + k, x1, y0 + r);
    out.line(x1, y1 - r);
    out.cubic(x1, y1 - k, x1 - k, y1, x1 - r, y1);
    out.line(x0 + r, y1);
    out.cubic(x0 + k, y1, x0, y1 - k, x0, y1 - r);
    out.line(x0, y0 + r);
    out.cubic(x0, y0 + k, x0 + k, y0, x0 + r, y0);
    out.close();
}

void polyline(const std::vector<Point>& pts, bool closed, Out& out) {
    // No points add nothing, not even a Close without a Move before it.
    if (pts.empty()) return;
    out.move(pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) out.line(pts[i].x, pts[i].y);
    if (closed) out.close();
}

}  // namespace

void appendShapePath(const Shape& s, std::vector<std::uint8_t>& kinds, std::vector<Point>& points) {
    Out out{kinds, points};
    switch (s.kind) {
        case ShapeKind::Ellipse:
            // Here x, y is the centre and w, h are the radii, whereas both rectangles start from a
            // corner and use full sides.
            ellipse(s.x, s.y, s.w, s.h, out);
            break;
        case ShapeKind::Rect:
            out.move(s.x, s.y);
            out.line(s.x + s.w, s.y);
            out.line(s.x + s.w, s.y + s.h);
            out.line(s.x, s.y + s.h);
            out.close();
            break;
        case ShapeKind::RoundRect:
            roundRect(s, out);
            break;
        case ShapeKind::Polygon:
            polyline(s.points, true, out);
            break;
        case ShapeKind::Line:
            polyline(s.points, false, out);
            break;
        case ShapeKind::Path:
            for (const PathOp& op : s.ops) out.op(op);
            break;
    }
}

}  // namespace bc
