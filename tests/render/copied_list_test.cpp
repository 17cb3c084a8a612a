// A list drawn from the one drawn before it copies the clips that are drawn as they were
// there. What it copies must be what drawing afresh would add: the lists are compared
// through a played game (menu, a level with shots, its end, a market), frame by frame at
// in-between positions, and so are the damage between frames and the backdrop kept.
#include <gtest/gtest.h>

#include "app/script/session.h"
#include "render/backdrop_policy.h"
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

}  // namespace
}  // namespace bc::testing
