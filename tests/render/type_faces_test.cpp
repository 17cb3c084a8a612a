// The window loads its faces from their files, not through fontconfig by family name; each
// must draw exactly as the family found by name would, in its weight, plain and outlined,
// upright and scaled.
#include "render/type_faces.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "render/cairo_text.h"

namespace bc::testing {
namespace {

// Pixels, not user units: at scale 1.25 the surface covers only 288 by 56 units of the drawing.
constexpr int kW = 360, kH = 70;

// A line of the game's kind of text in one face, drawn as the game draws a run: shown, or
// its outline stroked and filled.
std::vector<unsigned char> drawn(cairo_font_face_t* face, const cairo_font_options_t* options,
                                 double scale, bool outlined) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(s);
    // Set before the font size and the start point, so both scale with it: at 1.25 the text is
    // 27.5 pixels high and starts at (7.875, 38.25).
    cairo_scale(cr, scale, scale);
    cairo_set_font_face(cr, face);
    // With null the context keeps its default options, as the face found by name is drawn.
    if (options) cairo_set_font_options(cr, options);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, 6.3, 30.6);
    const char* text = "Goal 1250! Market, Again?";
    if (outlined) {
        cairo_text_path(cr, text);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, 3);
        // Keeps the path for the fill below; a plain stroke would clear it. The fill then covers
        // the inner half of the 3-unit line, leaving 1.5 units showing outside the glyphs.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 0.8, 0.2);
        cairo_fill(cr);
    } else {
        cairo_set_source_rgb(cr, 0.2, 0.3, 0.9);
        cairo_show_text(cr, text);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Copies whole rows by stride, and before the destroy below, since the surface owns the bytes.
    std::vector<unsigned char> out(data, data + cairo_image_surface_get_stride(s) * kH);
    cairo_surface_destroy(s);
    return out;
}

struct Weight {
    TextFace face;
    bool bold;
};

class TypeFaces : public ::testing::TestWithParam<Weight> {};

TEST_P(TypeFaces, TheFaceFromItsFileDrawsAsTheFamilyFoundByName) {
    const Weight w = GetParam();
    const TypeFace& type = typeFace(w.face);
    // A face that is bold in itself is looked up by name as bold even when the parameter doesn't
    // ask for it.
    const bool bold = type.bold || w.bold;
    if (!std::filesystem::exists(type.fileFor(w.bold)))
        GTEST_SKIP() << type.package << " is not installed";
    cairo_font_face_t* byName =
        cairo_toy_font_face_create(type.family, CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // A face found by name reports the toy type, so this keeps the comparison from setting the
    // by-name lookup against itself.
    ASSERT_EQ(cairo_font_face_get_type(cairoFontFace(w.face, w.bold)), CAIRO_FONT_TYPE_FT)
        << "loaded from its file";
    // Four drawings a face, compared byte for byte with no tolerance.
    for (double scale : {1.0, 1.25})
        for (bool outlined : {false, true})
            EXPECT_EQ(drawn(cairoFontFace(w.face, w.bold), cairoFontOptions(), scale, outlined),
                      drawn(byName, nullptr, scale, outlined))
                << type.family << (bold ? " bold" : "") << " at " << scale
                << (outlined ? ", outlined" : "");
    // Only the face created here is released; the one from cairoFontFace is not this test's to
    // destroy.
    cairo_font_face_destroy(byName);
}

INSTANTIATE_TEST_SUITE_P(EveryFaceAndWeight, TypeFaces,
                         ::testing::Values(Weight{TextFace::Display, false},
                                           Weight{TextFace::Plain, false},
                                           Weight{TextFace::Plain, true}),
                         [](const ::testing::TestParamInfo<Weight>& info) {
                             // Test names must be unique and alphanumeric: these give Display,
                             // Plain and PlainBold.
                             return std::string(info.param.face == TextFace::Display ? "Display"
                                                                                     : "Plain") +
                                    (info.param.bold ? "Bold" : "");
                         });

}  // namespace
}  // namespace bc::testing
