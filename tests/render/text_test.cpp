// Text fields as drawn: present in their box, aligned in it, bold and outlined as asked,
// one line per '\n', and changed text drawn anew.
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// Where the pixels brighter than mid-grey lie within a region.
struct Ink {
    // The bounds start inside out, so the first pixel found sets all four. They stay that way when
    // count is 0, so count has to be checked before they are used. Unlike the region passed to
    // ink(), they include their last row and column.
    int count = 0;
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};

// field() puts one text field on the stage and keeps a reference to it; the tests draw, measure
// the pixels near a colour with ink(), change the live field and draw again. The box is centred on
// (400, 240), the point most checks are made from.
class Text : public RenderTest {
protected:
    // A field whose box is (0, 0)-(400, 100), placed at (200, 190).
    void field(const std::string& name, TextStyle style) {
        style.box = Box{0, 0, 400, 100};
        SymbolBuilder b(name, SymbolKind::Text);
        b.text(style);
        add(b);
        // The root takes the field's name as well, and both symbols are added before start() looks
        // the root up.
        SymbolBuilder root("Root" + name);
        root.place(placement("label", name, 1, at(200, 190)));
        add(root);
        label_ = start("Root" + name).child("label");
    }
    static TextStyle style(const char* text, TextAlign align = TextAlign::Left, bool bold = false) {
        TextStyle s;
        s.text = text;
        s.size = 40;
        s.color = Color::rgb(kWhite);
        s.align = align;
        s.bold = bold;
        return s;
    }
    // Counts pixels within a tolerance of 60 of the colour, so nearly solid edge pixels count and
    // faint ones do not. The region leaves out x1 and y1 themselves, so two regions that meet at
    // one row do not share it.
    Ink ink(unsigned hex = kWhite, int x0 = 0, int y0 = 0, int x1 = kDrawWidth,
            int y1 = kDrawHeight) {
        Ink k;
        Rgb want = rgbOf(hex);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (close(pixel(x, y), want, 60)) {
                    ++k.count;
                    k.x0 = std::min(k.x0, x);
                    k.x1 = std::max(k.x1, x);
                    k.y0 = std::min(k.y0, y);
                    k.y1 = std::max(k.y1, y);
                }
        return k;
    }
    ClipRef label_;
};

struct AlignCase {
    TextAlign align;
    const char* name;
};

class Alignment : public Text, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, TheRunSitsInItsBoxAsAligned) {
    field("Aligned", style("MMM", GetParam().align));
    draw();
    Ink k = ink();
    // Without ink the bounds are meaningless, so the test stops here.
    ASSERT_GT(k.count, 300) << "the text is drawn";
    // The box spans x 200..600 and y 190..290 on the stage; three M are ~100 wide.
    EXPECT_GE(k.y0, 190);
    EXPECT_LE(k.y1, 290);
    // The middle of the box is (190 + 290) / 2 = 240.
    EXPECT_NEAR((k.y0 + k.y1) / 2.0, 240, 4) << "vertically centred";
    switch (GetParam().align) {
        case TextAlign::Left:
            // A letter does not start exactly at the box's edge, hence the few pixels allowed. The
            // far side is checked too: a run about 100 wide from 200 must end well before 330.
            EXPECT_NEAR(k.x0, 200, 6);
            EXPECT_LT(k.x1, 330);
            break;
        case TextAlign::Right:
            EXPECT_NEAR(k.x1, 600, 6);
            EXPECT_GT(k.x0, 470);
            break;
        case TextAlign::Center:
            // The middle of the box is (200 + 600) / 2 = 400.
            EXPECT_NEAR((k.x0 + k.x1) / 2.0, 400, 4);
            break;
    }
}

// The last argument names each case, so a failure reads as Left, Center or Right and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Aligns, Alignment,
                         ::testing::Values(AlignCase{TextAlign::Left, "Left"},
                                           AlignCase{TextAlign::Center, "Center"},
                                           AlignCase{TextAlign::Right, "Right"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, BoldDrawsHeavierStrokes) {
    field("Plain", style("Score 1234"));
    draw();
    int plain = ink().count;
    // The style is changed in place on the field already drawn, so the next draw must not reuse
    // what was made for the plain style.
    label_.get()->text->style.bold = true;
    draw();
    // At least a quarter more ink: 400 plain pixels would need more than 500 bold ones.
    EXPECT_GT(ink().count, plain * 5 / 4);
}

TEST_F(Text, AnOutlineRingsTheLetters) {
    TextStyle s = style("O", TextAlign::Center, true);
    field("Ringed", s);
    draw();
    // With no red before the outline is set, red found later can only come from it.
    EXPECT_EQ(ink(kRed).count, 0);
    label_.get()->text->style.outline = Color::rgb(kRed);
    label_.get()->text->style.outlineWidth = 4;
    draw();
    Ink ring = ink(kRed);
    Ink letter = ink(kWhite);
    EXPECT_GT(ring.count, 200);
    EXPECT_LT(ring.x0, letter.x0) << "the outline lies outside the letter";
    EXPECT_GT(ring.x1, letter.x1);
    // The letter is centred in the box, so the box's middle falls inside the O, and an outline 4
    // wide must not fill it.
    EXPECT_EQ(pixel(400, 240), rgbOf(kBlack)) << "the hole of the O stays open";
}

TEST_F(Text, EachLineOfTheTextHasItsOwnRow) {
    field("Lines", style("II\nII", TextAlign::Center));
    draw();
    Ink both = ink();
    // The picture is split at the middle of the box; row 240 belongs to the lower part.
    Ink top = ink(kWhite, 0, 0, kDrawWidth, 240);
    Ink bottom = ink(kWhite, 0, 240, kDrawWidth, kDrawHeight);
    EXPECT_GT(top.count, 100);
    EXPECT_GT(bottom.count, 100);
    EXPECT_NEAR((both.y0 + both.y1) / 2.0, 240, 4) << "the block is centred";
    // Rows 236 to 243 must be empty, which shows two separate rows and not one run that crosses
    // the middle.
    EXPECT_EQ(ink(kWhite, 0, 236, kDrawWidth, 244).count, 0) << "a gap between the lines";
}

TEST_F(Text, SetTextIsWhatIsDrawnNext) {
    field("Changing", style("I", TextAlign::Left));
    draw();
    int one = ink().count;
    ASSERT_GT(one, 50);
    label_.setText("IIII");
    draw();
    // Four equal letters hold about four times the ink of one; asking for more than three leaves
    // room for edges.
    EXPECT_GT(ink().count, 3 * one);
    label_.setText("");
    draw();
    // An empty text must also clear the letters drawn before it.
    EXPECT_EQ(ink().count, 0);
}

}  // namespace
}  // namespace bc::testing
