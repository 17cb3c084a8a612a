// Redrawing only what changed: equal lists draw nothing again, a change is redrawn within
// the region it touches, and the picture always equals a full redraw.
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

class Damage : public RenderTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.shape(Shape::rect(0, 0, 800, 480).linear(
            {0, 0}, {800, 480}, {{0, Color::rgb(0x203040)}, {1, Color::rgb(0x405060)}}));
        root.place(placed("near", "Red", 1, at(100, 100)));
        root.place(placed("far", "Blue", 2, at(700, 400)));
        root.place(placed("turning", "Green", 3, at(400, 240)));
        root.place(placed("label", "Label", 4, at(300, 20)));
        add(root);
        square("Red", kRed);
        square("Blue", kBlue);
        square("Green", kGreen, 30);
        TextStyle s;
        s.text = "0";
        s.size = 24;
        s.color = Color::rgb(kWhite);
        s.box = Box{0, 0, 200, 40};
        s.outline = Color::rgb(kBlack);
        s.outlineWidth = 2;
        SymbolBuilder label("Label", SymbolKind::Text);
        label.text(s);
        add(label);
        root_ = start("Root");
        drawStage(stage(), list_);
        canvas_.update(list_);
    }
    std::optional<PixelRect> redraw() {
        drawStage(stage(), list_);
        return canvas_.update(list_);
    }
    // The canvas equals a canvas drawn from scratch, pixel for pixel.
    void expectSameAsFullRedraw() {
        CairoCanvas full;
        full.resize(kDrawWidth, kDrawHeight);
        full.update(list_);
        int differing = 0;
        for (int y = 0; y < kDrawHeight; ++y)
            for (int x = 0; x < kDrawWidth; ++x)
                if (!(pixelAt(full, x, y) == pixelAt(canvas_, x, y))) ++differing;
        EXPECT_EQ(differing, 0);
    }
    ClipRef root_;
};

TEST_F(Damage, NothingChangedDrawsNothing) {
    EXPECT_FALSE(redraw());
    DrawList again;
    drawStage(stage(), again);
    EXPECT_TRUE(again == list_);
    EXPECT_FALSE(damage(list_, again));
}

TEST_F(Damage, AMoveRedrawsAroundTheOldAndNewPlaceOnly) {
    root_.child("near").setX(130);
    auto area = redraw();
    ASSERT_TRUE(area);
    EXPECT_LE(area->x, 90);
    EXPECT_GE(area->x + area->w, 140);
    EXPECT_LE(area->y, 90);
    EXPECT_GE(area->y + area->h, 110);
    EXPECT_LT(area->w, 80);
    EXPECT_LT(area->h, 40);
    EXPECT_EQ(pixel(130, 100), rgbOf(kRed));
    EXPECT_NE(pixel(100, 100), rgbOf(kRed)) << "the old place is painted over";
    expectSameAsFullRedraw();
}

TEST_F(Damage, ChangedTextRedrawsItsWholeRun) {
    root_.child("label").setText("123456789");
    auto area = redraw();
    ASSERT_TRUE(area);
    EXPECT_LE(area->x, 300);
    EXPECT_GE(area->x + area->w, 500);
    expectSameAsFullRedraw();
}

TEST_F(Damage, ASequenceOfChangesAlwaysLooksLikeAFullRedraw) {
    for (int step = 1; step <= 12; ++step) {
        root_.child("near").setPosition({100.0 + 7.3 * step, 100.0 + 3.1 * step});
        root_.child("turning").setRotation(13.0 * step);
        if (step % 3 == 0) root_.child("far").setVisible(step % 2 == 0);
        if (step % 4 == 0) root_.child("label").setText(std::to_string(step * 111));
        if (step == 6) root_.child("near").bringToFront();
        redraw();
    }
    expectSameAsFullRedraw();
}

TEST_F(Damage, ACommandAddedOrRemovedCountsAsChanged) {
    root_.child("far").setVisible(false);
    auto area = redraw();
    ASSERT_TRUE(area);
    EXPECT_LE(area->x, 690);
    EXPECT_GE(area->y + area->h, 410);
    expectSameAsFullRedraw();
}

}  // namespace
}  // namespace bc::testing
