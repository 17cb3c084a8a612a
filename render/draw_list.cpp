#include "render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "render/shape_path.h"

namespace bc {

namespace {

bool same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool same(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
bool same(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool same(const Box& a, const Box& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
bool same(const PathOp& a, const PathOp& b) {
    if (a.kind != b.kind) return false;
    int n = a.kind == PathOp::Kind::Cubic ? 3 : a.kind == PathOp::Kind::Close ? 0 : 1;
    for (int i = 0; i < n; ++i)
        if (!same(a.p[i], b.p[i])) return false;
    return true;
}
bool same(const GradientStop& a, const GradientStop& b) {
    return a.offset == b.offset && same(a.color, b.color);
}

template <class T>
bool sameSpan(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) {
               return same(x, y);
           });
}

bool paintShows(const Paint& p) {
    if (p.kind == Paint::Kind::None) return false;
    if (p.kind == Paint::Kind::Solid) return p.color.a > 0;
    return std::any_of(p.stops.begin(), p.stops.end(),
                       [](const GradientStop& s) { return s.color.a > 0; });
}

// How far the matrix can stretch a length, at most.
double stretch(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Antialiasing reaches a little past the geometry.
constexpr double kEdge = 1.5;

// No glyph of the game's face is wider than its size; a run is at most this wide.
constexpr double kWidestGlyph = 1.05;
constexpr double kLineHeight = 1.25;

}  // namespace

void DrawList::clear() {
    commands_.clear();
    paths_.clear();
    texts_.clear();
    ops_.clear();
    stops_.clear();
    chars_.clear();
}

DrawPaint DrawList::copyPaint(const Paint& p) {
    DrawPaint d;
    d.kind = p.kind;
    d.color = p.color;
    d.p0 = p.p0;
    d.p1 = p.p1;
    d.r0 = p.r0;
    d.r1 = p.r1;
    if (p.kind == Paint::Kind::Linear || p.kind == Paint::Kind::Radial) {
        d.stopFirst = static_cast<std::uint32_t>(stops_.size());
        d.stopCount = static_cast<std::uint32_t>(p.stops.size());
        stops_.insert(stops_.end(), p.stops.begin(), p.stops.end());
    }
    return d;
}

void DrawList::addShape(const Shape& shape, const Matrix& m) {
    bool fill = shape.kind != ShapeKind::Line && paintShows(shape.fill);
    bool stroke = shape.strokeWidth > 0 && paintShows(shape.stroke);
    if (!fill && !stroke) return;
    DrawPath p;
    p.matrix = m;
    p.opFirst = static_cast<std::uint32_t>(ops_.size());
    appendShapePath(shape, ops_);
    p.opCount = static_cast<std::uint32_t>(ops_.size()) - p.opFirst;
    if (p.opCount == 0) return;
    if (fill) p.fill = copyPaint(shape.fill);
    if (stroke) {
        p.stroke = copyPaint(shape.stroke);
        p.strokeWidth = shape.strokeWidth;
    }
    commands_.push_back({DrawCommand::Kind::Path, static_cast<std::uint32_t>(paths_.size())});
    paths_.push_back(p);
}

void DrawList::addText(const TextStyle& style, std::string_view text, const Matrix& m) {
    if (text.empty() || style.size <= 0 || (style.color.a <= 0 && style.outline.a <= 0)) return;
    DrawText t;
    t.matrix = m;
    t.charFirst = static_cast<std::uint32_t>(chars_.size());
    t.charCount = static_cast<std::uint32_t>(text.size());
    chars_.append(text);
    t.size = style.size;
    t.color = style.color;
    t.align = style.align;
    t.bold = style.bold;
    t.box = style.box;
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        t.outline = style.outline;
        t.outlineWidth = style.outlineWidth;
    }
    commands_.push_back({DrawCommand::Kind::Text, static_cast<std::uint32_t>(texts_.size())});
    texts_.push_back(t);
}

std::span<const PathOp> DrawList::ops(const DrawPath& p) const {
    return {ops_.data() + p.opFirst, p.opCount};
}

std::span<const GradientStop> DrawList::stops(const DrawPaint& p) const {
    return {stops_.data() + p.stopFirst, p.stopCount};
}

std::string_view DrawList::chars(const DrawText& t) const {
    return std::string_view(chars_).substr(t.charFirst, t.charCount);
}

std::optional<Box> DrawList::bounds(const DrawCommand& c) const {
    std::optional<Box> box;
    auto add = [&](const Matrix& m, Point p) {
        Point q = m.apply(p);
        if (box)
            box->include(q);
        else
            box = Box::around(q);
    };
    double grow = kEdge;
    if (c.kind == DrawCommand::Kind::Path) {
        const DrawPath& p = path(c);
        // The control points' hull holds every curve.
        for (const PathOp& op : ops(p)) {
            int n = op.kind == PathOp::Kind::Cubic ? 3 : op.kind == PathOp::Kind::Close ? 0 : 1;
            for (int i = 0; i < n; ++i) add(p.matrix, op.p[i]);
        }
        if (p.stroke.visible()) grow += p.strokeWidth / 2 * stretch(p.matrix);
    } else {
        const DrawText& t = text(c);
        std::string_view s = chars(t);
        std::size_t lines = 1, longest = 0, run = 0;
        for (char ch : s) {
            if (ch == '\n') {
                ++lines;
                run = 0;
            } else {
                longest = std::max(longest, ++run);
            }
        }
        double w = std::max(t.box.width(), double(longest) * t.size * kWidestGlyph);
        double h = std::max(t.box.height(), double(lines) * t.size * kLineHeight);
        double x0 = t.align == TextAlign::Left    ? t.box.x0
                    : t.align == TextAlign::Right ? t.box.x1 - w
                                                  : (t.box.x0 + t.box.x1 - w) / 2;
        double y0 = (t.box.y0 + t.box.y1 - h) / 2;
        double pad = t.outlineWidth + t.size * 0.25;
        add(t.matrix, {x0 - pad, y0 - pad});
        add(t.matrix, {x0 + w + pad, y0 - pad});
        add(t.matrix, {x0 - pad, y0 + h + pad});
        add(t.matrix, {x0 + w + pad, y0 + h + pad});
    }
    if (box) {
        box->x0 -= grow;
        box->y0 -= grow;
        box->x1 += grow;
        box->y1 += grow;
    }
    return box;
}

bool DrawList::sameCommand(std::size_t i, const DrawList& other, std::size_t j) const {
    const DrawCommand& a = commands_[i];
    const DrawCommand& b = other.commands_[j];
    if (a.kind != b.kind) return false;
    if (a.kind == DrawCommand::Kind::Path) {
        const DrawPath& p = path(a);
        const DrawPath& q = other.path(b);
        auto samePaint = [&](const DrawPaint& x, const DrawPaint& y) {
            return x.kind == y.kind && same(x.color, y.color) && same(x.p0, y.p0) &&
                   same(x.p1, y.p1) && x.r0 == y.r0 && x.r1 == y.r1 &&
                   sameSpan(stops(x), other.stops(y));
        };
        return same(p.matrix, q.matrix) && p.strokeWidth == q.strokeWidth &&
               samePaint(p.fill, q.fill) && samePaint(p.stroke, q.stroke) &&
               sameSpan(ops(p), other.ops(q));
    }
    const DrawText& s = text(a);
    const DrawText& t = other.text(b);
    return same(s.matrix, t.matrix) && s.size == t.size && same(s.color, t.color) &&
           s.align == t.align && s.bold == t.bold && same(s.box, t.box) &&
           same(s.outline, t.outline) && s.outlineWidth == t.outlineWidth &&
           chars(s) == other.chars(t);
}

bool operator==(const DrawList& a, const DrawList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a.sameCommand(i, b, i)) return false;
    return true;
}

std::optional<Box> damage(const DrawList& before, const DrawList& after) {
    std::optional<Box> area;
    auto add = [&area](std::optional<Box> b) {
        if (!b) return;
        if (area)
            area->include(*b);
        else
            area = b;
    };
    // Commands are matched by position: a change of count shifts the rest, which then
    // all count as changed; that only costs drawing, never correctness.
    std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before.sameCommand(i, after, i)) continue;
        add(before.bounds(before.commands()[i]));
        add(after.bounds(after.commands()[i]));
    }
    for (std::size_t i = common; i < before.size(); ++i) add(before.bounds(before.commands()[i]));
    for (std::size_t i = common; i < after.size(); ++i) add(after.bounds(after.commands()[i]));
    return area;
}

}  // namespace bc
