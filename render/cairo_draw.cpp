#include "render/cairo_draw.h"

#include <cmath>

#include "render/cairo_text.h"

namespace bc {

namespace {

// A matrix cairo could not invert would break the context for good; such a clip is
// squashed flat and shows nothing anyway.
bool drawable(const Matrix& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-9; }

void transform(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void setPaint(cairo_t* cr, const DrawList& list, const DrawPaint& p) {
    if (p.kind == Paint::Kind::Solid) {
        setColor(cr, p.color);
        return;
    }
    cairo_pattern_t* pat = p.kind == Paint::Kind::Linear
                               ? cairo_pattern_create_linear(p.p0.x, p.p0.y, p.p1.x, p.p1.y)
                               : cairo_pattern_create_radial(p.p0.x, p.p0.y, p.r0, p.p1.x,
                                                             p.p1.y, p.r1);
    for (const GradientStop& s : list.stops(p))
        cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r, s.color.g, s.color.b,
                                          s.color.a);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void tracePath(cairo_t* cr, const DrawList& list, const DrawPath& p) {
    cairo_new_path(cr);
    for (const PathOp& op : list.ops(p)) {
        switch (op.kind) {
            case PathOp::Kind::Move:
                cairo_move_to(cr, op.p[0].x, op.p[0].y);
                break;
            case PathOp::Kind::Line:
                cairo_line_to(cr, op.p[0].x, op.p[0].y);
                break;
            case PathOp::Kind::Cubic:
                cairo_curve_to(cr, op.p[0].x, op.p[0].y, op.p[1].x, op.p[1].y, op.p[2].x,
                               op.p[2].y);
                break;
            case PathOp::Kind::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void drawPath(cairo_t* cr, const DrawList& list, const DrawPath& p) {
    transform(cr, p.matrix);
    tracePath(cr, list, p);
    if (p.fill.visible()) {
        setPaint(cr, list, p.fill);
        if (p.stroke.visible())
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (p.stroke.visible()) {
        setPaint(cr, list, p.stroke);
        cairo_set_line_width(cr, p.strokeWidth);
        cairo_stroke(cr);
    }
}

bool reaches(const std::optional<Box>& b, const Box& region) {
    return b && b->x0 < region.x1 && region.x0 < b->x1 && b->y0 < region.y1 &&
           region.y0 < b->y1;
}

}  // namespace

void cairoDraw(cairo_t* cr, const DrawList& list, const std::optional<Box>& region) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_matrix_t view;
    cairo_get_matrix(cr, &view);
    for (const DrawCommand& c : list.commands()) {
        if (region && !reaches(list.bounds(c), *region)) continue;
        const Matrix& m = c.kind == DrawCommand::Kind::Path ? list.path(c).matrix
                                                            : list.text(c).matrix;
        if (!drawable(m)) continue;
        cairo_set_matrix(cr, &view);
        if (c.kind == DrawCommand::Kind::Path) {
            drawPath(cr, list, list.path(c));
        } else {
            transform(cr, m);
            cairoDrawText(cr, list, list.text(c));
        }
    }
    cairo_restore(cr);
}

}  // namespace bc
