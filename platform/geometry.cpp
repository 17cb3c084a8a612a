/*
 * Does the matrix arithmetic that places clips: a Transform becomes a matrix, products chain a
 * child's matrix onto its parent's, and the inverse leads back to local coordinates.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace bc {

void sortPoints(std::vector<Point>& points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

std::optional<Matrix> Matrix::inverse() const {
    double det = a * d - b * c;
    // A clip scaled to 0 on either axis is flattened and has no way back, so callers must handle
    // an empty result.
    if (std::fabs(det) < 1e-12) return std::nullopt;
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverted a to d, so those must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Matrix Transform::matrix() const {
    double cs = 1, sn = 0;
    if (rotation != 0) {
        double rad = radians(rotation);
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Snap exact right angles so whole-degree rotations give exact coordinates.
    if (std::fabs(cs) < 1e-15) cs = 0;
    // At 180 degrees sin comes out near 1.2e-16 rather than 0.
    if (std::fabs(sn) < 1e-15) sn = 0;
    Matrix m;
    m.a = cs * scaleX;
    m.b = sn * scaleX;
    m.c = -sn * scaleY;
    m.d = cs * scaleY;
    m.tx = x;
    m.ty = y;
    return m;
}

// Rotation is mixed as a plain number, not the short way round: halfway from 350 to 10 is 180.
Transform Transform::lerp(const Transform& a, const Transform& b, double t) {
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY)};
}

}  // namespace bc
