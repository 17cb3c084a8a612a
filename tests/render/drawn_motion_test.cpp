// Look-only motion declared in the art: the renderer moves, fades, counts and shifts what
// it draws, while the tree (bounds, hit tests, frames) stays where the timeline put it.
#include <string>

#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

// Checks motions that alter the drawing of a clip and leave the clip itself alone. A motion is
// declared on a symbol, the stage is started, and time is moved on by ticks or by jumping to a
// frame. Each test then compares two views of the same clip: what was drawn, from pixels or the
// draw list, and what the tree reports, from hit tests, bounds, text or the current frame.
class DrawnMotion : public RenderTest {
protected:
    // A red square with one motion, alone on a root.
    ClipRef startWith(const DrawMotion& m, int frames = 1) {
        SymbolBuilder mover("Mover");
        mover.frames(frames);
        mover.shape(Shape::rect(-10, -10, 20, 20).filled(Color::rgb(kRed)));
        mover.motion(m);
        add(mover);
        SymbolBuilder root("Root");
        root.place(placement("mover", "Mover", 1, at(100, 100)));
        add(root);
        return start("Root").child("mover");
    }
};

TEST_F(DrawnMotion, MovesThePictureButNotTheClip) {
    DrawMotion m;
    m.wave = DrawMotion::Wave::Ramp;
    // Four ticks of a period of 8 bring the ramp to 0.5, and 0.5 of dx 200 is 100, so the square
    // centred on 100 is drawn around 200.
    m.period = 8;
    m.inStep = true;
    m.dx = 200;
    ClipRef mover = startWith(m);
    for (int i = 0; i < 4; ++i) stage().tick();  // half-way through the cycle
    draw();
    EXPECT_EQ(pixel(200, 100), rgbOf(kRed)) << "drawn 100 px on";
    EXPECT_FALSE(pixel(100, 100) == rgbOf(kRed));
    EXPECT_TRUE(mover.hitTest({100, 100})) << "hit where the tree has it";
    EXPECT_FALSE(mover.hitTest({200, 100}));
    auto box = mover.bounds();
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->x0, 90);
    EXPECT_DOUBLE_EQ(box->x1, 110);
}

TEST_F(DrawnMotion, FadesAndCountsUpAlongTheClipsTimeline) {
    SymbolBuilder text("Count");
    text.text(TextStyle{"+80", 20, Color::rgb(kBlack)});
    text.frames(5).stopAt(5);
    DrawMotion m;
    m.clock = DrawMotion::Clock::Timeline;
    m.wave = DrawMotion::Wave::Ramp;
    // The ramp runs over frames 1 to 5, so frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way and "+80"
    // reads "+40".
    m.last = 5;
    m.countUp = true;
    text.motion(m);
    DrawMotion fade = m;
    fade.countUp = false;
    fade.wave = DrawMotion::Wave::Late;
    fade.fade = 1;
    text.motion(fade);
    add(text);
    SymbolBuilder root("Root");
    root.place(placement("count", "Count", 1, at(100, 100)));
    add(root);
    ClipRef count = start("Root").child("count");
    // Rebuilds the list on every call, so it sees the frame just set. A text faded out completely
    // has no command in the list, which gives "(nothing)".
    auto shown = [&] {
        drawStage(stage(), list_);
        for (const DrawCommand& c : list_.commands())
            if (c.kind == DrawCommand::Kind::Text) return std::string(list_.chars(list_.text(c)));
        return std::string("(nothing)");
    };
    EXPECT_EQ(shown(), "+0");
    count.gotoAndStop(3);
    EXPECT_EQ(shown(), "+40");
    count.gotoAndStop(5);
    EXPECT_EQ(shown(), "(nothing)") << "faded out on the last frame";
    EXPECT_EQ(count.text(), "+80") << "the field keeps its text";
}

TEST_F(DrawnMotion, ClipsStartedTogetherDrawTheirLoopsOutOfStep) {
    SymbolBuilder looper("Looper");
    looper.frames(4);
    const unsigned colours[] = {kRed, kGreen, kBlue, kYellow};
    for (int f = 1; f <= 4; ++f)
        looper.shape(f, f, Shape::rect(-5, -5, 10, 10).filled(Color::rgb(colours[f - 1])));
    looper.drawLoop(1, 4);
    add(looper);
    SymbolBuilder root("Root");
    // The squares are 10 pixels wide and stand 30 apart, so no probe touches a neighbour.
    for (int i = 0; i < 6; ++i)
        root.place(placement("l" + std::to_string(i), "Looper", i + 1, at(20 + 30 * i, 20)));
    add(root);
    ClipRef r = start("Root");
    draw();
    int differ = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.child("l" + std::to_string(i)).currentFrame(), 1);
        differ += !(pixel(20 + 30 * i, 20) == pixel(20, 20));
    }
    // The count is not pinned down because six clips share four colours, so some must match. Clip
    // 0 is compared with itself and adds nothing.
    EXPECT_GT(differ, 0) << "every clip on frame 1, yet not all drawn alike";
}

}  // namespace
}  // namespace bc::testing
