#include "render/cairo_text.h"

#include <cairo-ft.h>

#include <string>

#include "render/type_faces.h"

namespace bc {

namespace {

// A face from its file through FreeType: fontconfig, which a face by family name needs, costs
// half a megabyte or more of the window's memory and a few milliseconds of its start. Without
// the file (fonts kept elsewhere), the family by name through fontconfig instead.
cairo_font_face_t* make(const TypeFace& type, bool boldText) {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    FT_Face file = nullptr;
    if (library && FT_New_Face(library, type.fileFor(boldText), 0, &file) == 0)
        return cairo_ft_font_face_create_for_ft_face(file, 0);  // both kept for the process
    return cairo_toy_font_face_create(
        type.family, CAIRO_FONT_SLANT_NORMAL,
        type.boldFor(boldText) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace

// The faces are made once; cairo keeps their glyphs cached between frames.
cairo_font_face_t* cairoFontFace(TextFace which, bool bold) {
    static const TypeFace& display = typeFace(TextFace::Display);
    static const TypeFace& plain = typeFace(TextFace::Plain);
    static cairo_font_face_t* displayFace = make(display, false);
    static cairo_font_face_t* regular = make(plain, false);
    static cairo_font_face_t* heavy = make(plain, true);
    if (which == TextFace::Display) return displayFace;
    return bold ? heavy : regular;
}

// Greyscale edges with light hinting, as Debian's fontconfig sets them for these faces, so a
// face loaded from its file draws as the one found by name.
const cairo_font_options_t* cairoFontOptions() {
    static cairo_font_options_t* o = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_SLIGHT);
        return made;
    }();
    return o;
}

void cairoDrawText(cairo_t* cr, const DrawList& list, const DrawText& t) {
    std::string_view all = list.chars(t);
    cairo_set_font_face(cr, cairoFontFace(t.face, t.bold));
    cairo_set_font_options(cr, cairoFontOptions());
    cairo_set_font_size(cr, t.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    int lines = 1;
    for (char ch : all) lines += ch == '\n';
    double lineHeight = fe.height;
    // The block of lines is centred on the box; each line sits on its own baseline.
    double centreY = (t.box.y0 + t.box.y1) / 2;
    double firstBaseline = centreY + (fe.ascent - fe.descent) / 2 - (lines - 1) * lineHeight / 2;
    bool outlined = t.outline.a > 0 && t.outlineWidth > 0;
    std::string line;
    std::size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        line.assign(all.substr(start, end - start));
        start = end + 1;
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
