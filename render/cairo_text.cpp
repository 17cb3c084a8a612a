/*
 * Lays out and paints one text run, line by line, on a cairo context. The run's characters come
 * from the draw list, its face from a small set made once, and the font's own extents then place
 * every line around the middle of the box. Cairo's state is changed and not put back, so a caller
 * that needs its old font, source colour or line width has to save them.
 */
#include "render/cairo_text.h"

#include <string>

#include "render/type_faces.h"

namespace bc {

namespace {

cairo_font_face_t* make(const char* family, bool bold) {
    return cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// The faces are made once; cairo keeps their glyphs cached between frames.
cairo_font_face_t* face(TextFace which, bool bold) {
    // Local statics are made on the first call and kept until the program ends, so callers borrow
    // the pointer and must not destroy it. The display face takes its weight from its type face
    // entry, which is why bold is ignored for it.
    static cairo_font_face_t* display =
        make(typeFace(TextFace::Display).family, typeFace(TextFace::Display).bold);
    static cairo_font_face_t* regular = make(typeFace(TextFace::Plain).family, false);
    static cairo_font_face_t* heavy = make(typeFace(TextFace::Plain).family, true);
    if (which == TextFace::Display) return display;
    return bold ? heavy : regular;
}

}  // namespace

void cairoDrawText(cairo_t* cr, const DrawList& list, const DrawText& t) {
    std::string_view all = list.chars(t);
    cairo_set_font_face(cr, face(t.face, t.bold));
    cairo_set_font_size(cr, t.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    int lines = 1;
    for (char ch : all) lines += ch == '\n';
    double lineHeight = fe.height;
    // The block of lines is centred on the box; each line sits on its own baseline.
    double centreY = (t.box.y0 + t.box.y1) / 2;
    // With ascent 8, descent 2 and line height 10, a single line's baseline lies 3 below the
    // centre; with two lines the first moves up by 5, to 2 above it.
    double firstBaseline = centreY + (fe.ascent - fe.descent) / 2 - (lines - 1) * lineHeight / 2;
    bool outlined = t.outline.a > 0 && t.outlineWidth > 0;
    std::string line;
    std::size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        line.assign(all.substr(start, end - start));
        start = end + 1;
        // An empty line draws nothing but still takes its height, as y is counted from i.
        if (line.empty()) continue;
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        double x = t.align == TextAlign::Left    ? t.box.x0
                   : t.align == TextAlign::Right ? t.box.x1 - te.x_advance
                                                 : (t.box.x0 + t.box.x1 - te.x_advance) / 2;
        double y = firstBaseline + i * lineHeight;
        cairo_move_to(cr, x, y);
        if (outlined) {
            cairo_text_path(cr, line.c_str());
            cairo_set_source_rgba(cr, t.outline.r, t.outline.g, t.outline.b, t.outline.a);
            // Half the stroke lies under the fill, so it is twice the outline's width.
            cairo_set_line_width(cr, 2 * t.outlineWidth);
            // Preserving keeps the glyph path for the fill below, which then covers the inner half
            // of the stroke.
            cairo_stroke_preserve(cr);
            cairo_set_source_rgba(cr, t.color.r, t.color.g, t.color.b, t.color.a);
            cairo_fill(cr);
        } else {
            cairo_set_source_rgba(cr, t.color.r, t.color.g, t.color.b, t.color.a);
            cairo_show_text(cr, line.c_str());
        }
    }
}

}  // namespace bc
