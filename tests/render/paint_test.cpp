// Fills and strokes: solid colours, linear and radial gradients, outlines, open lines.
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// Paints one shape at a time and probes the pixels where its fill, its stroke or neither should
// show. show() wraps the shape in a symbol, places it at (100, 100) on a root and draws, so a
// probe is the shape's own coordinate plus 100. The last test needs two overlapping clips and
// builds its root itself.
class Paints : public RenderTest {
protected:
    void show(Shape s) {
        SymbolBuilder b("Thing");
        b.shape(std::move(s));
        add(b);
        SymbolBuilder root("Root");
        root.place(placement("thing", "Thing", 1, at(100, 100)));
        add(root);
        start("Root");
        draw();
    }
};

TEST_F(Paints, ALinearGradientRunsFromItsFirstPointToItsLast) {
    show(Shape::rect(0, 0, 200, 50)
             .linear({0, 0}, {200, 0}, {{0, Color::rgb(kRed)}, {1, Color::rgb(kBlue)}}));
    // Cairo samples at pixel centres, so this is 1.5 / 200 of the way along, about 2 steps off
    // pure red and within the tolerance of 4.
    EXPECT_TRUE(close(pixel(101, 125), rgbOf(kRed), 4)) << pixel(101, 125);
    EXPECT_TRUE(close(pixel(298, 125), rgbOf(kBlue), 4)) << pixel(298, 125);
    EXPECT_TRUE(close(pixel(200, 125), Rgb{128, 0, 128}, 6)) << pixel(200, 125);
}

TEST_F(Paints, ARadialGradientGoesFromItsCentreOutwards) {
    show(Shape::circle(50, 50, 50)
             .radial({50, 50}, 50, {{0, Color::rgb(kWhite)}, {1, Color::rgb(kGreen)}}));
    EXPECT_TRUE(close(pixel(150, 150), rgbOf(kWhite), 6)) << pixel(150, 150);
    // The pixel's centre is about 47.5 from the middle of a radius of 50, so some 5% of white is
    // left, or 13 steps in red and blue.
    Rgb rim = pixel(150, 197);
    EXPECT_TRUE(close(rim, rgbOf(kGreen), 30)) << rim;
    EXPECT_EQ(pixel(102, 102), rgbOf(kBlack)) << "outside the circle, in its box";
}

TEST_F(Paints, AStrokeOnlyShapeLeavesItsInsideOpen) {
    show(Shape::roundRect(0, 0, 100, 100, 30).stroked(Color::rgb(kYellow), 6));
    // The stroke is centred on the outline, so a width of 6 covers 97 to 103.
    EXPECT_EQ(pixel(150, 100), rgbOf(kYellow)) << "on the top edge";
    EXPECT_EQ(pixel(150, 150), rgbOf(kBlack)) << "the inside";
    EXPECT_EQ(pixel(103, 103), rgbOf(kBlack)) << "the rounded corner is cut";
}

TEST_F(Paints, AFillUnderAStrokeShowsInside) {
    show(Shape::ellipse(50, 25, 50, 25).filled(Color::rgb(kBlue)).stroked(Color::rgb(kWhite), 4));
    EXPECT_EQ(pixel(150, 125), rgbOf(kBlue));
    EXPECT_EQ(pixel(150, 100), rgbOf(kWhite));
    // This point is inside the ellipse, which ends at 200, so white here means the stroke is
    // painted over the fill.
    EXPECT_EQ(pixel(199, 125), rgbOf(kWhite));
}

TEST_F(Paints, AnOpenLineIsStrokedNeverFilled) {
    Shape s = Shape::line({{0, 0}, {100, 0}, {100, 100}});
    s.filled(Color::rgb(kRed)).stroked(Color::rgb(kGreen), 4);
    show(std::move(s));
    EXPECT_EQ(pixel(150, 100), rgbOf(kGreen));
    EXPECT_EQ(pixel(200, 150), rgbOf(kGreen));
    // Closing the line from its end back to its start would enclose this point, so a fill would
    // turn it red.
    EXPECT_EQ(pixel(170, 130), rgbOf(kBlack)) << "the corner's inside stays empty";
}

TEST_F(Paints, TranslucentPaintBlendsWithWhatIsBeneath) {
    SymbolBuilder veil("Veil");
    veil.shape(Shape::rect(0, 0, 100, 100).filled(Color{1, 1, 1, 0.5f}));
    add(veil);
    square("Red", kRed, 25);
    SymbolBuilder root("Root");
    root.place(placement("red", "Red", 1, at(25, 25)));
    root.place(placement("veil", "Veil", 2, at(0, 0)));
    add(root);
    start("Root");
    draw();
    // Half white over red keeps red at 255 and lifts the other channels to 128; over the black
    // canvas all three become 128.
    EXPECT_TRUE(close(pixel(25, 25), Rgb{255, 128, 128}, 2)) << pixel(25, 25);
    EXPECT_TRUE(close(pixel(75, 75), Rgb{128, 128, 128}, 2)) << pixel(75, 75);
}

}  // namespace
}  // namespace bc::testing
