/*
 * Replays a draw list onto a cairo context, command by command in list order, so later commands
 * land over earlier ones. cairoDraw captures the caller's matrix on entry; each command is either
 * covered by a sprite copied in canvas pixels or drawn through that matrix combined with its own.
 * cairoPrepareTexts walks the same list with the same matrices, but hands its text runs to the
 * TextSprites cache. Both save the context's state first and restore it at the end.
 */
#include "render/cairo_draw.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_sprites.h"
#include "render/cairo_text.h"
#include "render/cairo_text_sprites.h"

namespace bc {

namespace {

// A matrix cairo could not invert would break the context for good; such a clip is
// squashed flat and shows nothing anyway.
bool drawable(const Matrix& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-9; }

// Multiplies onto the matrix already in cr, so points go through m first and then through what was
// there. Calls add up: the caller has to reset the matrix between commands.
void transform(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Call this after the shape's matrix is set: cairo fixes a pattern to the user space in force at
// cairo_set_source, which is what makes gradient points follow the shape. Callers check visible()
// first.
void setPaint(cairo_t* cr, const DrawList& list, const DrawPaint& p) {
    if (p.kind == Paint::Kind::Solid) {
        setColor(cr, p.color);
        return;
    }
    const DrawGradient& g = list.gradient(p);
    cairo_pattern_t* pat =
        p.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(g.p0.x, g.p0.y, g.p1.x, g.p1.y)
            : cairo_pattern_create_radial(g.p0.x, g.p0.y, g.r0, g.p1.x, g.p1.y, g.r1);
    for (const GradientStop& s : list.stops(p))
        cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r, s.color.g, s.color.b,
                                          s.color.a);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern, so this gives up only the one from
    // creation.
    cairo_pattern_destroy(pat);
}

// Cairo transforms points as they are added, so the shape's matrix must already be in place.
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
        // A plain fill would consume the path, leaving the stroke nothing to follow.
        if (p.stroke.visible())
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (p.stroke.visible()) {
        setPaint(cr, list, p.stroke);
        // The width is in the shape's own units, so its matrix scales the line too.
        cairo_set_line_width(cr, p.strokeWidth);
        cairo_stroke(cr);
    }
}

// Expects the identity matrix in cr, since both the clip rectangle and s.place are in canvas
// pixels.
void copyTurned(cairo_t* cr, const SpriteUse& s) {
    cairo_save(cr);
    cairo_rectangle(cr, s.withinX, s.withinY, s.withinW, s.withinH);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(s.surface);
    cairo_matrix_t from = s.place;
    // A cairo pattern matrix leads from user space to the pattern, the opposite way to s.place,
    // which takes bitmap pixels to the canvas.
    cairo_matrix_invert(&from);
    cairo_pattern_set_matrix(pattern, &from);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

bool outlined(const DrawText& t) { return t.outline.a > 0 && t.outlineWidth > 0; }

bool reaches(const Box& b, std::span<const Box> regions) {
    if (regions.empty()) return true;
    for (const Box& r : regions)
        if (overlaps(b, r)) return true;
    return false;
}

}  // namespace

void setDrawingState(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Curves flattened to within a third of a pixel look as smooth and cost less.
    cairo_set_tolerance(cr, 0.33);
}

void cairoDraw(cairo_t* cr, const DrawList& list, std::span<const Box> regions, std::size_t first,
               std::size_t end, const std::vector<SpriteUse>* sprites, TextSprites* texts) {
    cairo_save(cr);
    setDrawingState(cr);
    cairo_matrix_t view;
    cairo_get_matrix(cr, &view);
    const auto& commands = list.commands();
    end = std::min(end, commands.size());
    std::size_t next = 0;  // the next sprite
    // A sprite that starts before i, as when `first` falls inside it, is passed over. With `first`
    // 5 and a sprite for [3, 8), commands 5 to 7 are drawn singly.
    for (std::size_t i = first; i < end; ++i) {
        while (sprites && next < sprites->size() && (*sprites)[next].first < i) ++next;
        if (sprites && next < sprites->size() && (*sprites)[next].first == i) {
            const SpriteUse& s = (*sprites)[next++];
            if (s.surface && reaches(s.stage, regions)) {  // null: nothing inked
                cairo_identity_matrix(cr);
                if (s.turned) {
                    copyTurned(cr, s);
                } else {
                    cairo_set_source_surface(cr, s.surface, s.x, s.y);
                    cairo_paint(cr);
                }
            }
            // Skips the covered commands even when nothing was copied. A sprite for [3, 7) sets i
            // to 6, and the loop's increment goes on at 7.
            i = s.end - 1;
            continue;
        }
        const DrawCommand& c = commands[i];
        if (!reaches(c.bounds, regions)) continue;
        const Matrix& m =
            c.kind == DrawCommand::Kind::Path ? list.path(c).matrix : list.text(c).matrix;
        if (!drawable(m)) continue;
        // Undoes the previous command's matrix, or the identity set for a sprite.
        cairo_set_matrix(cr, &view);
        if (c.kind == DrawCommand::Kind::Path) {
            drawPath(cr, list, list.path(c));
        } else {
            // drawPath applies its matrix itself; for text it is applied here, ahead of either way
            // of drawing it.
            transform(cr, m);
            const DrawText& t = list.text(c);
            if (!(texts && outlined(t) && texts->draw(cr, list, t, c.bounds, view)))
                cairoDrawText(cr, list, t);
        }
    }
    cairo_restore(cr);
}

std::size_t cairoPrepareTexts(cairo_t* cr, const DrawList& list, std::size_t first, int runs,
                              TextSprites& texts) {
    cairo_save(cr);
    cairo_matrix_t view;
    cairo_get_matrix(cr, &view);
    const auto& commands = list.commands();
    std::size_t i = first;
    for (; i < commands.size() && runs > 0; ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind != DrawCommand::Kind::Text) continue;
        const DrawText& t = list.text(c);
        if (!drawable(t.matrix)) continue;
        // The matrix the run is drawn through, formed as cairoDraw forms it.
        cairo_set_matrix(cr, &view);
        transform(cr, t.matrix);
        // Only a call that answers true uses up a run, so one pass may walk over many more text
        // commands than `runs`.
        if (outlined(t) ? texts.prepare(cr, list, t, c.bounds, view)
                        : texts.warm(cr, list, t, c.bounds, view))
            --runs;
    }
    cairo_restore(cr);
    // Already one past the last command handled: from 4, with one run to do and it found at 6, the
    // answer is 7.
    return i;
}

}  // namespace bc
