// Outlined text copied from a bitmap that keeps only its ink looks exactly as the run drawn
// in the whole box around it and copied from there.
#include <cairo.h>

#include <cmath>
#include <cstring>

#include "render/cairo_draw.h"
#include "render/cairo_text.h"
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// The scene is one outlined, two-line label over a gradient. The test draws it through the canvas,
// then replays the same command list by hand with a full-size bitmap for the text, and compares
// the two pictures byte by byte.
class TextBitmap : public RenderTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        // The gradient changes across the stage, so a copy that lands a pixel off or blends
        // differently alters bytes that a flat backdrop could hide.
        root.shape(
            Shape::rect(0, 0, 800, 480)
                .linear({0, 0}, {800, 480}, {{0, Color::rgb(kWhite)}, {1, Color::rgb(0xc0e0ff)}}));
        // The fractional position puts the letters between pixels; both ways of drawing must keep
        // that fraction to agree.
        root.place(placement("label", "Label", 1, at(123.4, 56.7)));
        add(root);
        TextStyle s;
        s.text = "Market 1\nContinue";
        s.size = 26;
        // Text that is not quite opaque makes the result depend on how the bitmap is blended with
        // what lies under it.
        s.color = Color::rgb(0xffd040, 0.9f);
        s.align = TextAlign::Center;
        s.box = Box{0, 0, 300, 90};
        s.outline = Color::rgb(kBlack);
        s.outlineWidth = 2.5;
        SymbolBuilder label("Label", SymbolKind::Text);
        label.text(s);
        add(label);
        start("Root");
    }

    // The list drawn with the run drawn into a clear bitmap the size of its whole box on
    // the canvas's pixel grid, then copied over what lies under it.
    cairo_surface_t* drawnInItsBox() {
        cairo_surface_t* out =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDrawWidth, kDrawHeight);
        cairo_t* cr = cairo_create(out);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        const auto& commands = list_.commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind == DrawCommand::Kind::Path) {
                // Draws the single command i, straight onto the picture, so the order of the list
                // is kept.
                cairoDraw(cr, list_, {}, i, i + 1);
                continue;
            }
            const DrawText& t = list_.text(commands[i]);
            const Box& b = commands[i].bounds;
            // The box is widened to whole pixels and then by one more on each side. Edges at 123.4
            // and 423.4 give left = 122 and a right side of 425, so w is 303.
            const int left = int(std::floor(b.x0)) - 1, top = int(std::floor(b.y0)) - 1;
            const int w = int(std::ceil(b.x1)) + 1 - left, h = int(std::ceil(b.y1)) + 1 - top;
            cairo_surface_t* box = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* inBox = cairo_create(box);
            cairo_matrix_t m;
            // Only whole pixels are taken off the translation, so the run keeps its place between
            // pixels: 123.4 - 122 leaves 1.4.
            cairo_matrix_init(&m, t.matrix.a, t.matrix.b, t.matrix.c, t.matrix.d,
                              t.matrix.tx - left, t.matrix.ty - top);
            cairo_set_matrix(inBox, &m);
            setDrawingState(inBox);
            cairoDrawText(inBox, list_, t);
            cairo_destroy(inBox);
            // The offset is whole pixels, so the bitmap is copied one to one with no resampling.
            cairo_set_source_surface(cr, box, left, top);
            cairo_paint(cr);
            // The context holds its own reference to its source, so giving up this one does not
            // pull the bitmap from under it.
            cairo_surface_destroy(box);
        }
        cairo_destroy(cr);
        // Cairo asks for a flush before the pixels are read directly, as the test does.
        cairo_surface_flush(out);
        return out;
    }
};

TEST_F(TextBitmap, OnlyTheInkIsKeptAndTheCopyIsTheRunDrawnInItsWholeBox) {
    draw();
    ASSERT_EQ(canvas_.textSprites(), 1u);
    EXPECT_LT(canvas_.textSpriteInkPixels(), canvas_.textSpritePixels() / 2)
        << "the box around a run is generous";
    EXPECT_GT(canvas_.textSpriteInkPixels(), 0u);
    cairo_surface_t* want = drawnInItsBox();
    // The comparison runs over whole rows by one stride, which makes sense only if both pictures
    // have the same.
    ASSERT_EQ(cairo_image_surface_get_stride(want), canvas_.stride());
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(want), canvas_.pixels(),
                          std::size_t(canvas_.stride()) * kDrawHeight),
              0);
    cairo_surface_destroy(want);
}

}  // namespace
}  // namespace bc::testing
