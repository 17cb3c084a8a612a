#pragma once
// Plain 2D geometry shared by the runtime, the art and the renderer.
#include <cmath>
#include <optional>
#include <vector>

namespace bc {

struct Point {
    double x = 0;
    double y = 0;
};

// Axis-aligned box in some coordinate space; x0 <= x1, y0 <= y1.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    void include(Point p) {
        if (p.x < x0) x0 = p.x;
        if (p.y < y0) y0 = p.y;
        if (p.x > x1) x1 = p.x;
        if (p.y > y1) y1 = p.y;
    }
    void include(const Box& b) {
        include(Point{b.x0, b.y0});
        include(Point{b.x1, b.y1});
    }
    static Box around(Point p) { return {p.x, p.y, p.x, p.y}; }
    bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Strict overlap: boxes that only touch do not overlap; an empty box overlaps nothing.
inline bool overlaps(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
inline bool overlaps(const std::optional<Box>& a, const std::optional<Box>& b) {
    return a && b && overlaps(*a, *b);
}
// Grows box to hold b too (none: nothing to hold).
inline void unite(std::optional<Box>& box, const std::optional<Box>& b) {
    if (!b) return;
    if (box)
        box->include(*b);
    else
        box = b;
}

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix operator*(const Matrix& o) const;  // this applied after o
    std::optional<Matrix> inverse() const;
};

// Whether two matrices hold equal numbers, each compared with ==: drawn through either, every
// point lands in the same place.
inline bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The box of b's corners seen through m.
inline Box seenThrough(const Box& b, const Matrix& m) {
    Box out = Box::around(m.apply({b.x0, b.y0}));
    out.include(m.apply({b.x1, b.y0}));
    out.include(m.apply({b.x0, b.y1}));
    out.include(m.apply({b.x1, b.y1}));
    return out;
}

// How far m can stretch a length at most (its Frobenius norm, which bounds the stretch of
// every product it is part of as well).
inline double stretchOf(const Matrix& m) {
    return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
}

// Placement of a clip in its parent: translate, then rotate (degrees, clockwise on a
// y-down screen), then scale.
struct Transform {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Matrix matrix() const;
    static Transform lerp(const Transform& a, const Transform& b, double t);
};

// Sorts by x, then y: the one order point sets are sorted in (one sort in the build).
void sortPoints(std::vector<Point>& points);

constexpr double kPi = 3.14159265358979323846;
inline double radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace bc
