// The display tree as drawn: depth order, own shapes under children, transforms down the
// tree, visibility and the shapes and children of the current frame.
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// Builds one small scene and reads pixels back to check how the display tree turns into a picture.
// SetUp fills the library with a root of six placed clips and the symbols they name. A test then
// starts a stage, changes clips through their refs and calls draw(), which turns the tree into a
// draw list and paints that on the canvas. A change to a clip reaches the pixels with the next
// draw(), so tests draw again before they probe again. The last test leaves the canvas out and
// reads the draw list itself.
constexpr unsigned kGrey = 0x808080;

class DrawStage : public RenderTest {
protected:
    // The root names Red, Arm and the others before they are in the library. That works because no
    // stage is started until SetUp has added them.
    void SetUp() override {
        SymbolBuilder root("Root");
        root.shape(Shape::rect(50, 50, 100, 100).filled(Color::rgb(kGrey)));
        // Red spans 90 to 110 and Green 105 to 125 on both axes, so they share 105 to 110. Both
        // lie on the grey, which spans 50 to 150.
        root.place(placement("a", "Red", 1, at(100, 100)));
        root.place(placement("b", "Green", 2, at(115, 115)));
        root.place(placement("arm", "Arm", 3, at(600, 100, 90)));
        root.place(placement("big", "Blue", 4, at(300, 300, 0, 3, 3)));
        root.place(placement("holder", "Holder", 5, at(500, 300, 180)));
        root.place(placement("blink", "Blink", 6, at(700, 400)));
        add(root);
        square("Red", kRed);
        square("Green", kGreen);
        square("Blue", kBlue);
        square("White", kWhite);
        SymbolBuilder arm("Arm");  // a bar from its origin 40 along x
        arm.shape(Shape::rect(0, -5, 40, 10).filled(Color::rgb(kYellow)));
        add(arm);
        SymbolBuilder holder("Holder");
        // The holder's half turn takes (20, 0) to (-20, 0), which puts the kid's centre at (480,
        // 300). At half scale the 20-pixel square covers 475 to 485.
        holder.place(placement("kid", "White", 1, at(20, 0, 0, 0.5, 0.5)));
        add(holder);
        SymbolBuilder blink("Blink");  // red on frame 1, green on 2; a white dot only on 2
        blink.frames(2).stopAt(1);
        blink.shape(1, 1, Shape::rect(-10, -10, 20, 20).filled(Color::rgb(kRed)));
        blink.shape(2, 2, Shape::rect(-10, -10, 20, 20).filled(Color::rgb(kGreen)));
        blink.place(placement("dot", "White", 1, at(30, 0, 0, 0.3, 0.3), 2, 2));
        add(blink);
    }
};

struct Probe {
    const char* what;
    double x, y;
    unsigned colour;
};

TEST_F(DrawStage, EveryClipStandsWhereItsTransformsPutIt) {
    start("Root");
    draw();
    const Probe probes[] = {
        {"own shape of the root", 60, 60, kGrey},
        {"a child over the root's own shape", 95, 95, kRed},
        {"the later, deeper child in front where they overlap", 107, 107, kGreen},
        {"turned 90 degrees clockwise: the bar points down", 600, 135, kYellow},
        {"not where the bar would lie unturned", 635, 100, kBlack},
        {"scaled three times: a 60-pixel square", 272, 328, kBlue},
        {"outside the scaled square", 268, 300, kBlack},
        {"a child of a turned parent: 20 to the right becomes 20 to the left", 480, 300, kWhite},
        {"the child is scaled by half: 10 pixels wide", 486, 300, kBlack},
        {"not on the unturned side", 520, 300, kBlack},
        {"nothing placed here", 400, 50, kBlack},
    };
    // EXPECT rather than ASSERT lets the remaining probes run after one fails, and the message
    // names the probe.
    for (const Probe& p : probes)
        EXPECT_TRUE(close(pixel(p.x, p.y), rgbOf(p.colour)))
            << p.what << " at (" << p.x << ", " << p.y << "): " << pixel(p.x, p.y);
}

TEST_F(DrawStage, BringingToFrontChangesWhatCovers) {
    ClipRef root = start("Root");
    root.child("a").bringToFront();
    draw();
    EXPECT_EQ(pixel(107, 107), rgbOf(kRed));
    EXPECT_EQ(pixel(120, 120), rgbOf(kGreen)) << "the part not covered still shows";
}

TEST_F(DrawStage, HiddenClipsAndEverythingUnderThemAreNotDrawn) {
    ClipRef root = start("Root");
    root.child("a").setVisible(false);
    root.child("holder").setVisible(false);
    draw();
    EXPECT_EQ(pixel(95, 95), rgbOf(kGrey)) << "the root's own shape shows where a was";
    // Red would end at 110, so this point is Green's whether or not Red is drawn; it shows that
    // hiding one clip leaves its sibling alone.
    EXPECT_EQ(pixel(112, 112), rgbOf(kGreen));
    EXPECT_TRUE(root.path("holder/kid").visible()) << "the child itself stays visible";
    EXPECT_EQ(pixel(480, 300), rgbOf(kBlack)) << "but its hidden parent hides it";

    // The kid's own flag was never changed, so showing the holder is enough to bring it back.
    root.child("holder").setVisible(true);
    draw();
    EXPECT_EQ(pixel(480, 300), rgbOf(kWhite));
}

TEST_F(DrawStage, ShapesAndChildrenFollowTheCurrentFrame) {
    ClipRef root = start("Root");
    draw();
    EXPECT_EQ(pixel(700, 400), rgbOf(kRed));
    EXPECT_EQ(pixel(730, 400), rgbOf(kBlack));
    root.child("blink").gotoAndStop(2);
    draw();
    EXPECT_EQ(pixel(700, 400), rgbOf(kGreen));
    EXPECT_EQ(pixel(730, 400), rgbOf(kWhite)) << "the dot placed on frame 2";
}

TEST_F(DrawStage, AClipSquashedFlatDrawsNothingAndSpoilsNothingAfterIt) {
    ClipRef root = start("Root");
    // Height 0 makes the arm's matrix singular. Cairo answers such a matrix with an error that
    // sticks to the context and turns later drawing into nothing, so the probes on the deeper Blue
    // and Holder clips would go black if it got that far.
    root.child("arm").setHeight(0);
    draw();
    EXPECT_EQ(pixel(600, 135), rgbOf(kBlack));
    EXPECT_EQ(pixel(300, 300), rgbOf(kBlue)) << "clips drawn after it still show";
    EXPECT_EQ(pixel(480, 300), rgbOf(kWhite));
}

TEST_F(DrawStage, TheDrawListHoldsOnlyWhatShows) {
    SymbolBuilder ghost("Ghost");  // no fill, no stroke: a hit area only
    ghost.shape(Shape::rect(0, 0, 50, 50));
    // The alpha is 0, so this fill must be left out of the list just like the shape with no paint
    // at all.
    ghost.shape(Shape::rect(0, 0, 50, 50).filled(Color{1, 0, 0, 0}));
    add(ghost);
    SymbolBuilder root("Only");
    root.place(placement("g", "Ghost", 1));
    root.place(placement("r", "Red", 2, at(10, 10)));
    add(root);
    start("Only");
    drawStage(stage(), list_);
    // ASSERT stops the test here, as the lines below index the first command.
    ASSERT_EQ(list_.size(), 1u);
    EXPECT_EQ(list_.commands()[0].kind, DrawCommand::Kind::Path);
    const DrawPath& p = list_.path(list_.commands()[0]);
    EXPECT_DOUBLE_EQ(p.matrix.tx, 10);
    EXPECT_EQ(p.fill.kind, Paint::Kind::Solid);
    EXPECT_FALSE(p.stroke.visible());
}

}  // namespace
}  // namespace bc::testing
