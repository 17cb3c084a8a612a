// The Canvas backend's buffer: the whole picture at first, nothing when nothing changed,
// only what reaches the changed area after a move, the still scenery once into the
// backdrop, and the backdrop again only around a part it takes in or lets go. The buffer
// is walked as the page's script walks it.
#include "render/canvas_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bc {
namespace {

struct Frame {
    std::vector<Box> backdropAreas;  // where the backdrop is drawn again; none: everywhere
    std::size_t backdrop = 0;        // commands drawn into the backdrop
    std::vector<Box> areas;          // x y w h as x0 y0 x1 y1
    bool fromBackdrop = false;
    std::size_t commands = 0;
    std::vector<std::string> texts;
};

// Reads one buffer as canvas.js does; fails the test where the layout does not add up.
Frame read(const CanvasCommands& c) {
    const std::vector<float>& b = c.buffer();
    std::size_t i = 0;
    Frame f;
    auto paint = [&] {
        int kind = int(b.at(i++));
        if (kind == 1) i += 4;
        if (kind < 2) return;
        i += kind == 2 ? 4 : 6;
        i += 5 * std::size_t(b.at(i)) + 1;
    };
    auto commands = [&](std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            int op = int(b.at(i));
            i += 7;
            if (op == CanvasCommands::kPath) {
                std::size_t ops = std::size_t(b.at(i++));
                for (std::size_t o = 0; o < ops; ++o) {
                    int kind = int(b.at(i++));
                    i += kind == 2 ? 6 : kind == 3 ? 0 : 2;
                }
                paint();
                paint();
                ++i;
            } else {
                ASSERT_EQ(op, CanvasCommands::kText);
                std::size_t first = std::size_t(b.at(i + 16)), length = std::size_t(b.at(i + 17));
                f.texts.push_back(c.text().substr(first, length));
                i += 19;
            }
        }
    };
    auto rects = [&](std::vector<Box>& out) {
        std::size_t n = std::size_t(b.at(i++));
        for (std::size_t k = 0; k < n; ++k, i += 4)
            out.push_back({b.at(i), b.at(i + 1), b.at(i) + b.at(i + 2), b.at(i + 1) + b.at(i + 3)});
    };
    rects(f.backdropAreas);
    f.backdrop = std::size_t(b.at(i++));
    commands(f.backdrop);
    rects(f.areas);
    f.fromBackdrop = b.at(i++) == 1;
    f.commands = std::size_t(b.at(i++));
    commands(f.commands);
    EXPECT_EQ(i, b.size()) << "the buffer holds exactly what its counts say";
    return f;
}

class CanvasBuffer : public ::testing::Test {
protected:
    // A sky with a gradient, a hill, a caption, and a small ball at x.
    DrawList scene(double ballX) {
        DrawList l;
        Matrix none;
        l.beginGroup(1);
        l.addShape(
            Shape::rect(0, 0, 800, 480)
                .linear({0, 0}, {0, 480}, {{0, Color::rgb(0x8fd3f4)}, {1, Color::rgb(0x4fa6d8)}}),
            none);
        l.addShape(Shape::ellipse(400, 520, 500, 160)
                       .filled(Color::rgb(0x7cc45a))
                       .stroked(Color::rgb(0x2b1d14), 3),
                   none);
        TextStyle caption;
        caption.size = 24;
        caption.bold = true;
        caption.box = {200, 20, 600, 60};
        caption.outline = Color::rgb(0x2b1d14);
        caption.outlineWidth = 3;
        l.addText(caption, "Swing\nthe claw", none);
        l.beginGroup(2);
        Matrix at;
        at.tx = ballX;
        at.ty = 300;
        l.addShape(Shape::circle(0, 0, 10).radial(
                       {-3, -3}, 10, {{0, Color::rgb(0xffffff)}, {1, Color::rgb(0xe8513f)}}),
                   at);
        return l;
    }

    CanvasCommands canvas_;
};

TEST_F(CanvasBuffer, FirstFrameIsEverythingAndAStillFrameIsNothing) {
    canvas_.resize(1600, 960);
    DrawList l = scene(100);
    ASSERT_TRUE(canvas_.update(l));
    Frame f = read(canvas_);
    ASSERT_EQ(f.areas.size(), 1u);
    EXPECT_EQ(f.areas[0].x1, 1600);
    EXPECT_EQ(f.areas[0].y1, 960);
    EXPECT_FALSE(f.fromBackdrop);
    EXPECT_EQ(f.commands, l.size());
    EXPECT_EQ(f.texts, std::vector<std::string>{"Swing\nthe claw"});

    EXPECT_FALSE(canvas_.update(scene(100)));
    f = read(canvas_);
    EXPECT_TRUE(f.areas.empty());
    EXPECT_EQ(f.commands, 0u);
}

TEST_F(CanvasBuffer, AMoveRepaintsAroundTheBallWithWhatReachesIt) {
    canvas_.resize(800, 480);
    canvas_.update(scene(100));
    ASSERT_TRUE(canvas_.update(scene(140)));
    Frame f = read(canvas_);
    ASSERT_FALSE(f.areas.empty());
    for (const Box& a : f.areas) {
        EXPECT_GE(a.x0, 80);
        EXPECT_LE(a.x1, 160);
        EXPECT_GE(a.y0, 280);
        EXPECT_LE(a.y1, 320);
    }
    // The sky and the ball reach it; the hill below and the caption above do not.
    EXPECT_EQ(f.commands, 2u);
    EXPECT_TRUE(f.texts.empty());
}

TEST_F(CanvasBuffer, StillSceneryGoesIntoTheBackdropOnce) {
    canvas_.resize(800, 480);
    bool backdropSeen = false;
    for (int t = 0; t < 3 * CanvasCommands::kSteadyUpdates; ++t) {
        canvas_.update(scene(100 + 5 * t));
        Frame f = read(canvas_);
        if (f.backdrop) {
            EXPECT_FALSE(backdropSeen) << "drawn once while it stays the same";
            EXPECT_EQ(f.backdrop, 3u) << "the sky, the hill and the caption";
            backdropSeen = true;
        }
        if (backdropSeen) {
            EXPECT_TRUE(f.fromBackdrop);
            EXPECT_EQ(f.commands, 1u) << "only the ball is drawn over it";
        }
    }
    EXPECT_TRUE(backdropSeen);
    EXPECT_EQ(canvas_.backdropCommands(), 3u);

    // A new size draws everything again, from black.
    canvas_.resize(400, 240);
    canvas_.update(scene(100));
    Frame f = read(canvas_);
    EXPECT_FALSE(f.fromBackdrop);
    EXPECT_EQ(f.commands, 4u);
}

// A flock at rest among the scenery goes into the backdrop, and out of it when it moves on:
// the backdrop is drawn again only around where it stands and stood, with what reaches it.
TEST_F(CanvasBuffer, AFlockComingToRestOrLeavingRedrawsTheBackdropAroundIt) {
    canvas_.resize(800, 480);
    auto withFlockAt = [&](double x) {
        DrawList l = scene(700);
        l.beginGroup(3);
        for (int k = 0; k < 8; ++k)
            l.addShape(Shape::circle(x + 12 * k, 200, 4).filled(Color::rgb(0xffffff)), Matrix{});
        return l;
    };
    auto expectAround = [](const Frame& f, double x) {
        ASSERT_FALSE(f.backdropAreas.empty());
        for (const Box& a : f.backdropAreas) {
            EXPECT_GE(a.x0, x - 8);
            EXPECT_LE(a.x1, x + 12 * 7 + 8);
            EXPECT_GE(a.y0, 190);
            EXPECT_LE(a.y1, 210);
        }
    };
    double x = 100;
    for (int t = 0; t < 2 * CanvasCommands::kSteadyUpdates; ++t)
        canvas_.update(withFlockAt(x += 3));
    ASSERT_EQ(canvas_.backdropCommands(), 4u) << "the scenery and the ball at rest";
    bool grown = false;
    for (int t = 0; t < 2 * CanvasCommands::kSteadyUpdates && !grown; ++t) {
        canvas_.update(withFlockAt(x));
        const Frame f = read(canvas_);
        if (!f.backdrop) continue;
        grown = true;
        EXPECT_EQ(canvas_.backdropCommands(), 12u);
        expectAround(f, x);
        EXPECT_EQ(f.backdrop, 9u) << "the sky and the flock";
    }
    ASSERT_TRUE(grown);
    canvas_.update(withFlockAt(x + 40));  // off again
    const Frame f = read(canvas_);
    EXPECT_EQ(canvas_.backdropCommands(), 4u);
    expectAround(f, x);
    EXPECT_EQ(f.backdrop, 1u) << "the sky, where the flock stood";
}

}  // namespace
}  // namespace bc
