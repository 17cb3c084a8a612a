/*
 * Turns a shape into path operations appended to out, which is not cleared, so what the caller
 * gathered there stays. Closed outlines end in a closePath; an open line does not.
 */
#include "render/shape_path.h"

#include <algorithm>

namespace bc {

namespace {

// Control-point distance that makes a cubic follow a quarter circle.
constexpr double kKappa = 0.5522847498307936;

// Four quarter curves from the rightmost point, by way of cy + ry. With both radii 100, each
// control point lies about 55.2 from its quarter's end.
void ellipse(double cx, double cy, double rx, double ry, std::vector<PathOp>& out) {
    double kx = rx * kKappa, ky = ry * kKappa;
    out.push_back(moveTo(cx + rx, cy));
    out.push_back(cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry));
    out.push_back(cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy));
    out.push_back(cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry));
    out.push_back(cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy));
    out.push_back(closePath());
}

void roundRect(const Shape& s, std::vector<PathOp>& out) {
    // At most half the shorter side, or corners would overlap: a 40 by 20 box with radius 15 gets
    // 10, and its short sides shrink to points.
    double r = std::clamp(s.radius, 0.0, std::min(s.w, s.h) / 2);
    // Measured from the box's corner: for r 10 it is about 4.48, which leaves 5.52 between the
    // arc's end and the control point.
    double k = r * (1 - kKappa);
    double x0 = s.x, y0 = s.y, x1 = s.x + s.w, y1 = s.y + s.h;
    out.push_back(moveTo(x0 + r, y0));
    out.push_back(lineTo(x1 - r, y0));
    out.push_back(cubicTo(x1 - k, y0, x1, y0 + k, x1, y0 + r));
    out.push_back(lineTo(x1, y1 - r));
    out.push_back(cubicTo(x1, y1 - k, x1 - k, y1, x1 - r, y1));
    out.push_back(lineTo(x0 + r, y1));
    out.push_back(cubicTo(x0 + k, y1, x0, y1 - k, x0, y1 - r));
    out.push_back(lineTo(x0, y0 + r));
    out.push_back(cubicTo(x0, y0 + k, x0 + k, y0, x0 + r, y0));
    out.push_back(closePath());
}

void polyline(const std::vector<Point>& pts, bool closed, std::vector<PathOp>& out) {
    if (pts.empty()) return;
    out.push_back(moveTo(pts[0].x, pts[0].y));
    for (std::size_t i = 1; i < pts.size(); ++i) out.push_back(lineTo(pts[i].x, pts[i].y));
    if (closed) out.push_back(closePath());
}

}  // namespace

void appendShapePath(const Shape& s, std::vector<PathOp>& out) {
    switch (s.kind) {
        case ShapeKind::Ellipse:
            // Here x and y are the centre and w and h the radii, not a corner and full size as for
            // Rect.
            ellipse(s.x, s.y, s.w, s.h, out);
            break;
        case ShapeKind::Rect:
            out.push_back(moveTo(s.x, s.y));
            out.push_back(lineTo(s.x + s.w, s.y));
            out.push_back(lineTo(s.x + s.w, s.y + s.h));
            out.push_back(lineTo(s.x, s.y + s.h));
            out.push_back(closePath());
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
            out.insert(out.end(), s.ops.begin(), s.ops.end());
            break;
    }
}

}  // namespace bc
