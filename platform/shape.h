#pragma once
// Vector shapes: what a frame of a symbol draws, and what hit tests and bounds see.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace bc {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    static constexpr Color rgb(unsigned hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
                alpha};
    }
};

struct GradientStop {
    double offset = 0;
    Color color;
};

// A gradient's numbers, as a paint holds them.
struct GradientGeometry {
    Point p0, p1;                     // Linear: from p0 to p1. Radial: centres
    double r0 = 0, r1 = 0;            // Radial: radii at p0 and p1
    std::vector<GradientStop> stops;  // Linear, Radial
};

struct Paint {
    enum class Kind : std::uint8_t { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;  // Solid

    // The gradient's numbers (all zero and no stops for most paints, which are one colour
    // and hold none of them).
    const Point& p0() const { return geometry().p0; }
    const Point& p1() const { return geometry().p1; }
    double r0() const { return geometry().r0; }
    double r1() const { return geometry().r1; }
    const std::vector<GradientStop>& stops() const { return geometry().stops; }
    const GradientGeometry& geometry() const;
    GradientGeometry& geometry() { return gradient.make(); }  // held from then on

    bool visible() const { return kind != Kind::None; }

    // Held apart, made when first written: a one-colour paint is a third of the size.
    class Held {
    public:
        Held() = default;
        Held(const Held& o) : p_(o.p_ ? new GradientGeometry(*o.p_) : nullptr) {}
        Held(Held&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
        Held& operator=(Held o) noexcept {
            std::swap(p_, o.p_);
            return *this;
        }
        ~Held() { delete p_; }
        const GradientGeometry* get() const { return p_; }
        GradientGeometry& make() {
            if (!p_) p_ = new GradientGeometry;
            return *p_;
        }
        void shrink() {
            if (p_) p_->stops.shrink_to_fit();
        }

    private:
        GradientGeometry* p_ = nullptr;
    };
    Held gradient;
};

struct PathOp {
    enum class Kind { Move, Line, Cubic, Close };
    Kind kind = Kind::Move;
    Point p[3];  // Move/Line: p[0]; Cubic: control p[0], p[1], end p[2]
};

enum class ShapeKind { Ellipse, Rect, RoundRect, Polygon, Line, Path };

// Every shape counts for drawing, for shape-accurate hit tests and for bounds.
// A filled shape is hit inside its outline; a stroke is hit within half its width.
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    // Ellipse: centre (x, y), radii (w, h). Rect/RoundRect: top-left (x, y), size (w, h).
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;          // RoundRect corner radius
    std::vector<Point> points;  // Polygon (closed) and Line (open polyline)
    std::vector<PathOp> ops;    // Path
    Paint fill;
    Paint stroke;  // colour of the outline; Solid only
    double strokeWidth = 0;

    static Shape ellipse(double cx, double cy, double rx, double ry);
    static Shape circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    static Shape rect(double x, double y, double w, double h);
    static Shape roundRect(double x, double y, double w, double h, double r);
    static Shape polygon(std::vector<Point> pts);
    static Shape line(std::vector<Point> pts);
    static Shape path(std::vector<PathOp> ops);

    Shape& filled(const Color& c);
    Shape& linear(Point from, Point to, std::vector<GradientStop> stops);
    Shape& radial(Point centre, double radius, std::vector<GradientStop> stops);
    Shape& stroked(const Color& c, double width);
};

// Whether two shapes are the same to the bit (every number, point, op and stop), and a hash
// that agrees with it. Shapes that are identical draw, hit and bound alike, so one can
// stand for the other.
bool identical(const Shape& a, const Shape& b);
std::size_t shapeHash(const Shape& s);

// Path building helpers.
PathOp moveTo(double x, double y);
PathOp lineTo(double x, double y);
PathOp cubicTo(double x1, double y1, double x2, double y2, double x, double y);
PathOp closePath();

// What hit tests and bounds need of a shape, worked out once: the convex hull of its
// outline's points and its box in its own space, and its outline as polylines (closed or
// open). The outline is flattened again the first time a point is tested against a shape
// that needs it, and kept from then on: most shapes are only ever drawn and bounded, and
// bounds need the hull alone.
struct ShapeGeometry {
    struct Polyline {
        std::vector<Point> pts;
        bool closed = false;
    };
    std::vector<Point> hull;
    std::optional<Box> box;  // stroke included; nullopt for a shape with no extent
    // Behind shapeContains; stays empty for a filled ellipse or rectangle without a stroke,
    // tested from their numbers.
    mutable std::unique_ptr<const std::vector<Polyline>> outline;
};
ShapeGeometry prepare(const Shape& s);
bool shapeContains(const Shape& s, const ShapeGeometry& g, Point p);
std::optional<Box> shapeBounds(const Shape& s, const ShapeGeometry& g, const Matrix& m);

// The outline of a shape as polylines in its own coordinates (curves and ellipses
// flattened). Used by bounds; the renderer draws from the shape itself.
std::vector<std::vector<Point>> flatten(const Shape& s);

// Shape-accurate test of a point given in the shape's coordinates.
bool shapeContains(const Shape& s, Point p);

// Box of the shape seen through m (stroke included); nullopt for a shape with no extent.
std::optional<Box> shapeBounds(const Shape& s, const Matrix& m);

}  // namespace bc
