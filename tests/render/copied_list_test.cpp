// A list drawn from the one drawn before it copies the clips that are drawn as they were
// there. What it copies must be what drawing afresh would add: the lists are compared
// through a played game (menu, a level with shots, its end, a market), frame by frame at
// in-between positions, and so are the damage between frames and the backdrop kept.
#include <gtest/gtest.h>

#include <cstring>

#include "app/script/session.h"
#include "render/backdrop_policy.h"
#include "render/cairo_canvas.h"
#include "render/motion.h"
#include "render/stage_draw.h"
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

std::size_t copiedCount(const DrawList& list, const DrawList& from) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < list.size(); ++i) n += list.copyOf(i, from.serial()).has_value();
    return n;
}

TEST(CopiedList, EqualsTheListDrawnAfreshThroughAPlayedGame) {
    HeadlessOptions options;
    options.seed = 11;
    HeadlessSession session(options);
    session.runScript("tick 24\nclick AppRoot/menustart/go\n");
    MotionSmoother motion;
    DrawList previous, copied, fresh;
    BackdropPolicy withCopies(true), withoutCopies(true);
    drawStage(session.stage(), previous, &motion, 1);
    std::size_t copies = 0, commands = 0, markets = 0;
    // Past the level's minute: its end, the board and the market the player goes on from.
    for (int tick = 0; tick < 1900; ++tick) {
        motion.capture(session.stage());
        session.runScript("autoplay 1\n");
        if (session.stage().find("AppRoot/Zaidimas/turgus1")) ++markets;
        for (double t : {0.4, 0.8, 1.0}) {
            drawStage(session.stage(), copied, &motion, t, &previous);
            drawStage(session.stage(), fresh, &motion, t);
            ASSERT_TRUE(copied == fresh) << "tick " << tick << " at " << t;
            const std::optional<Box> a = damage(previous, copied), b = damage(previous, fresh);
            ASSERT_EQ(a.has_value(), b.has_value()) << "tick " << tick;
            if (a) {
                EXPECT_EQ(a->x0, b->x0);
                EXPECT_EQ(a->y0, b->y0);
                EXPECT_EQ(a->x1, b->x1);
                EXPECT_EQ(a->y1, b->y1);
            }
            withCopies.update(copied, &previous);
            withoutCopies.update(fresh, &previous);
            ASSERT_EQ(withCopies.count(), withoutCopies.count()) << "tick " << tick;
            ASSERT_EQ(withCopies.holes(), withoutCopies.holes()) << "tick " << tick;
            copies += copiedCount(copied, previous);
            commands += copied.size();
            std::swap(previous, copied);
        }
    }
    EXPECT_GT(markets, 0u) << "the game went on to a market";
    // Most of a level stands still from frame to frame.
    EXPECT_GT(copies, commands / 2);
}

// The canvas keeps sprites by what their commands are: copied commands keep the same ones,
// and the picture is the same to the byte.
TEST(CopiedList, DrawsTheSamePicturesAndSprites) {
    HeadlessOptions options;
    options.seed = 7;
    HeadlessSession session(options);
    session.runScript("tick 24\nclick AppRoot/menustart/go\n");
    MotionSmoother motion;
    CairoCanvas withCopies, withoutCopies;
    ASSERT_TRUE(withCopies.resize(kDrawWidth, kDrawHeight));
    ASSERT_TRUE(withoutCopies.resize(kDrawWidth, kDrawHeight));
    DrawList copied, fresh;
    for (int tick = 0; tick < 200; ++tick) {
        motion.capture(session.stage());
        session.runScript(tick % 48 == 40 ? "key Down\ntick 1\n" : "tick 1\n");
        for (double t : {0.4, 0.8, 1.0}) {
            drawStage(session.stage(), copied, &motion, t, &withCopies.drawn());
            drawStage(session.stage(), fresh, &motion, t);
            withCopies.take(copied);
            withoutCopies.take(fresh);
            ASSERT_EQ(withCopies.spritesMade(), withoutCopies.spritesMade()) << "tick " << tick;
            ASSERT_EQ(withCopies.changedAreas().size(), withoutCopies.changedAreas().size());
            ASSERT_EQ(std::memcmp(withCopies.pixels(), withoutCopies.pixels(),
                                  std::size_t(withCopies.stride()) * kDrawHeight),
                      0)
                << "tick " << tick << " at " << t;
        }
    }
    EXPECT_GT(withCopies.spritesMade(), 0u);
}

TEST(CopiedList, CopiesNothingFromAListCleared) {
    HeadlessOptions options;
    options.seed = 7;
    HeadlessSession session(options);
    session.runScript("tick 24\nclick AppRoot/menustart/go\ntick 48\n");
    DrawList previous, copied;
    drawStage(session.stage(), previous);
    drawStage(session.stage(), copied, nullptr, 1, &previous);
    ASSERT_GT(copiedCount(copied, previous), 0u);
    const std::uint64_t was = previous.serial();
    previous.clear();
    EXPECT_NE(previous.serial(), was);
    EXPECT_EQ(copiedCount(copied, previous), 0u) << "copies are of the list as it was";
}

// What the tree alone does not say: a fade drawn from the ticks changes the opacity of
// a square that stays where it was, in the frame it was.
class CopiedDrawing : public RenderTest {};

TEST_F(CopiedDrawing, AFadeChangesWhatIsCopied) {
    SymbolBuilder square("Fading");
    square.shape(Shape::rect(-10, -10, 20, 20).filled(Color::rgb(kRed)));
    DrawMotion fade;
    fade.wave = DrawMotion::Wave::Ramp;
    fade.period = 8;
    fade.fade = 0.5;
    square.motion(fade);
    add(square);
    SymbolBuilder root("Root");
    root.place(placement("square", "Fading", 1, at(100, 100)));
    root.place(placement("still", "Fading", 1, at(300, 100)));
    add(root);
    start("Root");
    DrawList previous, copied, fresh;
    drawStage(stage(), previous);
    for (int i = 0; i < 4; ++i) {
        stage().tick();
        drawStage(stage(), copied, nullptr, 1, &previous);
        drawStage(stage(), fresh);
        ASSERT_TRUE(copied == fresh) << "tick " << i;
        std::swap(previous, copied);
    }
}

// A part kept as a sprite whose children change is another part, though what is left of it
// was copied as it was.
TEST_F(CopiedDrawing, APartLosingAChildIsDrawnWithoutIt) {
    square("Red", kRed);
    square("Blue", kBlue);
    square("Green", kGreen);
    SymbolBuilder pair("Pair");  // still a part worth a sprite with two of its three
    pair.place(placement("a", "Red", 1, at(0, 0)));
    pair.place(placement("b", "Blue", 2, at(30, 0)));
    pair.place(placement("c", "Green", 3, at(60, 0)));
    add(pair);
    SymbolBuilder root("Root");
    root.place(placement("pair", "Pair", 1, at(100, 100)));
    root.place(placement("mover", "Red", 2, at(500, 300)));
    add(root);
    ClipRef top = start("Root");
    ClipRef b = top.child("pair").child("b");
    int frames = 0;
    auto frame = [&] {
        // Something moves in each frame, so that each is drawn.
        top.child("mover").setX(500 + 10 * (++frames % 2));
        drawStage(stage(), list_, nullptr, 1, &canvas_.drawn());
        canvas_.take(list_);
    };
    for (int i = 0; i < 6; ++i) frame();
    ASSERT_GT(canvas_.spritesMade(), 0u) << "the pair is kept as a sprite";
    EXPECT_EQ(pixel(130, 100), rgbOf(kBlue));
    b.setVisible(false);
    frame();
    EXPECT_EQ(pixel(100, 100), rgbOf(kRed));
    EXPECT_EQ(pixel(160, 100), rgbOf(kGreen));
    EXPECT_FALSE(pixel(130, 100) == rgbOf(kBlue)) << "drawn without the blue square";
}

}  // namespace
}  // namespace bc::testing
