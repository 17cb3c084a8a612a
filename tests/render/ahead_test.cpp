// Text made ahead of need: what the timelines place next is listed where it will stand, and a
// canvas that outlined it in spare time draws the next screen from those bitmaps, pixel for
// pixel as a canvas that made nothing ahead.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "render/ahead_draw.h"
#include "render/cairo_ahead.h"
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

class Ahead : public RenderTest {
protected:
    void SetUp() override {
        // Screens on a timeline that waits on each: the level now, the market next, a
        // board that slides in (drawn motion) after it, the menu before.
        SymbolBuilder root("Screens");
        root.frames(4).stopAt(2);
        root.place(placement("menu", "Menu", 1, at(0, 0), 1, 1));
        root.place(placement("level", "Level", 1, at(0, 0), 2, 2));
        root.place(placement("market", "Market", 1, at(0, 0), 3, 3));
        root.place(placement("board", "Board", 1, at(0, 0), 4, 4));
        add(root);
        SymbolBuilder level("Level");
        level.shape(Shape::rect(0, 0, 800, 480).filled(Color::rgb(0x204060)));
        level.place(placement("score", "Outlined", 1, at(20, 20)));
        add(level);
        SymbolBuilder market("Market");
        market.shape(Shape::rect(0, 0, 800, 480).filled(Color::rgb(0x604020)));
        market.place(placement("stall", "Stall", 1, at(100.3, 50.6)));
        add(market);
        SymbolBuilder stall("Stall");
        stall.place(placement("title", "Title", 1, at(10.25, 5)));
        stall.place(placement("price", "Outlined", 2, at(40, 200.5)));
        stall.place(placement("hint", "Plain", 3, at(30.5, 300)));
        add(stall);
        SymbolBuilder board("Board");
        DrawMotion slide;
        slide.dy = 40;
        board.motion(slide);
        board.place(placement("caption", "Caption", 1, at(300, 200)));
        add(board);
        SymbolBuilder menu("Menu");
        menu.place(placement("name", "MenuName", 1, at(300, 100)));
        add(menu);
        text("Outlined", "0");
        text("Title", "Market 1");
        text("Caption", "Level complete!");
        text("MenuName", "Birdclaw");
        TextStyle plain;
        plain.text = "Point at a good";
        plain.size = 17;
        plain.box = Box{0, 0, 300, 30};
        SymbolBuilder hint("Plain", SymbolKind::Text);
        hint.text(plain);
        add(hint);
        root_ = start("Screens");
        root_.gotoAndStop(2);
    }

    void text(const char* name, const char* words) {
        TextStyle s;
        s.text = words;
        s.size = 24;
        s.color = Color::rgb(kWhite);
        s.box = Box{0, 0, 200, 40};
        s.outline = Color::rgb(kBlack);
        s.outlineWidth = 2;
        SymbolBuilder b(name, SymbolKind::Text);
        b.text(s);
        add(b);
    }

    static std::vector<std::string> texts(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands())
            if (c.kind == DrawCommand::Kind::Text) out.emplace_back(list.chars(list.text(c)));
        return out;
    }

    // Both canvases draw the display as it stands; their pixels must be the same.
    void drawBoth(CairoCanvas& prepared, CairoCanvas& plain) {
        drawStage(stage(), list_);
        prepared.update(list_);
        plain.update(list_);
        ASSERT_EQ(prepared.stride(), plain.stride());
        EXPECT_EQ(std::memcmp(prepared.pixels(), plain.pixels(),
                              std::size_t(plain.stride()) * std::size_t(plain.height())),
                  0);
    }

    ClipRef root_;
};

TEST_F(Ahead, TheNextScreensTextIsListedNearestFirstAndMovingPartsLeftOut) {
    DrawList ahead;
    drawAhead(stage(), ahead, 64);
    // The market one frame on, then the menu the timeline would go back to; the board
    // that slides in is left out, its place not known ahead.
    EXPECT_EQ(texts(ahead),
              (std::vector<std::string>{"Market 1", "0", "Point at a good", "Birdclaw"}));
    drawAhead(stage(), ahead, 1);
    EXPECT_EQ(texts(ahead), std::vector<std::string>{"Market 1"});
}

TEST_F(Ahead, AListedRunStandsWhereTheScreenWillDrawIt) {
    DrawList ahead;
    drawAhead(stage(), ahead, 64);
    root_.gotoAndStop(3);
    drawStage(stage(), list_);
    for (std::size_t i : {0u, 1u}) {
        const DrawCommand& listed = ahead.commands()[i];
        auto shown = std::find_if(
            list_.commands().begin(), list_.commands().end(), [&](const DrawCommand& c) {
                return c.kind == DrawCommand::Kind::Text &&
                       list_.chars(list_.text(c)) == ahead.chars(ahead.text(listed));
            });
        ASSERT_NE(shown, list_.commands().end());
        const Matrix& a = ahead.text(listed).matrix;
        const Matrix& b = list_.text(*shown).matrix;
        EXPECT_EQ((std::vector<double>{a.a, a.b, a.c, a.d, a.tx, a.ty}),
                  (std::vector<double>{b.a, b.b, b.c, b.d, b.tx, b.ty}));
        EXPECT_EQ(listed.bounds.x0, shown->bounds.x0);
        EXPECT_EQ(listed.bounds.y1, shown->bounds.y1);
    }
}

TEST_F(Ahead, TheNextScreenIsCopiedFromWhatSpareTimeOutlinedAndLooksTheSame) {
    CairoCanvas prepared, plain;
    prepared.resize(kDrawWidth, kDrawHeight);
    plain.resize(kDrawWidth, kDrawHeight);
    AheadOfNeed ahead;
    for (int frame = 0; frame < 4; ++frame) {
        drawBoth(prepared, plain);
        ahead.spare(stage(), prepared);
    }
    EXPECT_GT(prepared.textSpritePixelsAhead(), 0u);
    const std::size_t made = prepared.textSprites();
    root_.gotoAndStop(3);
    drawBoth(prepared, plain);
    EXPECT_EQ(prepared.textSprites(), made) << "the market's text was there already";
    // The price then drifts by fractions of a pixel, over where it was made ahead and back:
    // drawn directly or copied just as the plain canvas does.
    ClipRef price = root_.child("market").child("stall").child("price");
    for (double step : {0.3, 0.6, 0.0, 0.0, 0.45, 0.0}) {
        price.setPosition({40 + step, 200.5 - step});
        drawBoth(prepared, plain);
    }
}

TEST_F(Ahead, WhatIsMadeAheadKeepsToItsBudgetAndPushesOutNothingShown) {
    // Many screens' worth of text ahead, more than the budget holds.
    SymbolBuilder many("Many");
    many.frames(2).stopAt(1);
    for (int i = 0; i < 40; ++i) {
        const std::string name = "t" + std::to_string(i);
        text(name.c_str(), ("Something rather long " + std::to_string(i)).c_str());
        many.place(placement(name, name, i + 1, at(10 + i * 0.5, 10 + i * 11), 2, 2));
    }
    many.place(placement("score", "Outlined", 100, at(20, 20), 1, 1));
    add(many);
    start("Many");
    CairoCanvas canvas;
    canvas.resize(kDrawWidth, kDrawHeight);
    drawStage(stage(), list_);
    canvas.update(list_);
    const std::size_t shown = canvas.textSpritePixels();
    ASSERT_GT(shown, 0u);
    DrawList ahead;
    drawAhead(stage(), ahead, 256);
    ASSERT_EQ(ahead.size(), 40u);
    for (std::size_t next = 0; next < ahead.size();) next = canvas.prepare(ahead, next, 3);
    EXPECT_GT(canvas.textSpritePixelsAhead(), 0u);
    EXPECT_LE(canvas.textSpritePixelsAhead(),
              std::size_t(TextSprites::kAheadCanvases * kDrawWidth * kDrawHeight));
    EXPECT_EQ(canvas.textSpritePixels() - canvas.textSpritePixelsAhead(), shown);
    // The score is still copied from its bitmap: nothing new is made for it.
    const std::size_t made = canvas.textSprites();
    canvas.invalidate();
    canvas.update(list_);
    EXPECT_EQ(canvas.textSprites(), made);
}

// The next screen's small parts are drawn into sprites in spare time too: its first frame
// copies them and makes none of its own, and looks as if drawn directly.
TEST_F(RenderTest, TheNextScreensPartsAreDrawnAheadAndCopiedOnItsFirstFrame) {
    SymbolBuilder root("Screens");
    root.frames(2).stopAt(1);
    root.place(placement("level", "Blank", 1, at(0, 0), 1, 1));
    root.place(placement("market", "Stall", 1, at(0, 0), 2, 2));
    add(root);
    SymbolBuilder blank("Blank");
    blank.shape(Shape::rect(0, 0, 800, 480).filled(Color::rgb(0x204060)));
    add(blank);
    SymbolBuilder stall("Stall");
    stall.shape(Shape::rect(0, 0, 800, 480).filled(Color::rgb(0x604020)));
    for (int i = 0; i < 3; ++i)
        stall.place(placement("good", "Good", i + 1, at(150 + 200 * i, 240.5)));
    stall.place(placement("cloud", "Cloud", 4, at(400, 80)));
    add(stall);
    SymbolBuilder cloud("Cloud");  // larger than a moving part may be: kept where it stands
    for (int i = 0; i < 5; ++i)
        cloud.shape(Shape::circle(-120 + 60 * i, 10 * (i % 2), 40)
                        .filled(Color::rgb(kWhite))
                        .stroked(Color::rgb(kBlue), 2));
    add(cloud);
    SymbolBuilder good("Good");  // small, of several shapes
    good.shape(Shape::circle(0, 0, 30).filled(Color::rgb(kYellow)).stroked(Color::rgb(kBlack), 3));
    good.shape(Shape::rect(-12, -12, 24, 24).filled(Color::rgb(kRed)));
    good.shape(Shape::circle(8, -8, 5).filled(Color::rgb(kWhite)));
    add(good);
    ClipRef screens = start("Screens");
    CairoCanvas canvas;
    canvas.resize(kDrawWidth, kDrawHeight);
    AheadOfNeed ahead;
    for (int frame = 0; frame < 4; ++frame) {
        drawStage(stage(), list_);
        canvas.update(list_);
        ahead.spare(stage(), canvas);
    }
    const std::size_t waiting = canvas.spritePixelsAhead();
    ASSERT_GT(waiting, 0u);
    const std::size_t made = canvas.spritesMade();
    screens.gotoAndStop(2);
    drawStage(stage(), list_);
    canvas.update(list_);
    EXPECT_EQ(canvas.spritesMade(), made);
    EXPECT_EQ(canvas.sprites(), 2u) << "the goods' and the cloud's";
    EXPECT_EQ(canvas.spritePixelsAhead(), 0u) << "both joined those shown";
    EXPECT_EQ(pixelsUnlikeAFullRedraw(canvas, list_), 0);
}

}  // namespace
}  // namespace bc::testing
