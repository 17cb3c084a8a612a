// Redrawing only what changed: equal lists draw nothing again, a change is redrawn within
// the region it touches, and the picture always equals a full redraw.
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

class Damage : public RenderTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.shape(Shape::rect(0, 0, 800, 480)
                       .linear({0, 0}, {800, 480},
                               {{0, Color::rgb(0x203040)}, {1, Color::rgb(0x405060)}}));
        root.place(placement("near", "Red", 1, at(100, 100)));
        root.place(placement("far", "Blue", 2, at(700, 400)));
        root.place(placement("turning", "Green", 3, at(400, 240)));
        root.place(placement("label", "Label", 4, at(300, 20)));
        root.place(placement("bird1", "Bird", 5, at(500, 120)));
        root.place(placement("bird2", "Bird", 6, at(620, 160)));
        root.place(placement("hills", "Hills", 7, at(150, 280)));
        add(root);
        SymbolBuilder hills("Hills");  // large, many shapes: kept whole while it stands still
        hills.shape(
            Shape::ellipse(250, 95, 250, 95)
                .linear({0, 0}, {0, 190}, {{0, Color::rgb(kGreen)}, {1, Color::rgb(0x206020)}}));
        for (int i = 0; i < 9; ++i)
            hills.shape(Shape::circle(60 + 45 * i, 80 + 7 * (i % 3), 9).filled(Color::rgb(kWhite)));
        add(hills);
        SymbolBuilder bird("Bird");  // several shapes: worth keeping drawn as a sprite
        bird.shape(Shape::ellipse(0, 0, 24, 16)
                       .radial({-6, -6}, 24, {{0, Color::rgb(kYellow)}, {1, Color::rgb(kRed)}})
                       .stroked(Color::rgb(kBlack), 2.5));
        bird.shape(Shape::polygon({{-8, 0}, {10, -4}, {4, 10}}).filled(Color::rgb(kBlue)));
        bird.shape(Shape::circle(12, -5, 3).filled(Color::rgb(kWhite)));
        add(bird);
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
    // The canvas equals the list drawn straight from scratch (but for last bits).
    void expectSameAsFullRedraw() {
        std::string first;
        EXPECT_EQ(pixelsUnlikeAFullRedraw(canvas_, list_, &first), 0) << first;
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

TEST_F(Damage, StillSceneryGoesIntoTheBackdropAndStillLooksRight) {
    for (int step = 0; step < 2 * CairoCanvas::kSteadyUpdates; ++step) {
        root_.child("label").setText(std::to_string(step));
        redraw();
    }
    EXPECT_GE(canvas_.backdropCommands(), 3u) << "everything in front of the label";
    expectSameAsFullRedraw();
    root_.child("near").setX(160);  // the backdrop no longer shows the list
    redraw();
    EXPECT_EQ(canvas_.backdropCommands(), 1u) << "what still lines up, the sky, stays in it";
    expectSameAsFullRedraw();
    root_.child("near").setX(170);
    redraw();
    EXPECT_EQ(canvas_.backdropCommands(), 1u);
    expectSameAsFullRedraw();
}

// Small parts that keep changing among the scenery leave holes in the backdrop rather than
// ending it: what lies in front of them is kept too, and they are drawn where they stand
// (the flying bird from its sprite).
TEST_F(Damage, SmallPartsChangingAmongTheSceneryLeaveHolesInTheBackdrop) {
    for (int step = 1; step <= 2 * CairoCanvas::kSteadyUpdates; ++step) {
        root_.child("turning").setRotation(7.0 * step);
        root_.child("bird1").setPosition({500.0 + 3 * step, 120.0 + 2 * step});
        redraw();
    }
    EXPECT_EQ(canvas_.backdropCommands(), list_.size()) << "the other bird and the hills in it";
    expectSameAsFullRedraw();
    root_.child("turning").setPosition({200, 300});  // the hole follows it
    redraw();
    canvas_.invalidate();
    redraw();
    expectSameAsFullRedraw();
    root_.child("near").setX(160);  // scenery moved: the backdrop no longer shows the list
    redraw();
    EXPECT_EQ(canvas_.backdropCommands(), 1u) << "only the sky drawn before it, with no holes";
    expectSameAsFullRedraw();
}

// A part at rest in the scenery goes into the backdrop, and out of it when it moves on: the
// backdrop is drawn again only where the part was and is, and shows all along what one
// drawn afresh would show.
TEST_F(Damage, APartComingToRestInTheSceneryAndLeavingIsRedrawnInTheBackdropWhereItStands) {
    double angle = 0;
    auto hold = [&](int updates) {  // the square turning all along, a hole in the backdrop
        for (int step = 0; step < updates; ++step) {
            root_.child("turning").setRotation(angle += 7);
            redraw();
        }
    };
    // Everything drawn again from the backdrop: a part left in it, or missing, would show.
    auto expectBackdropAsDrawnAfresh = [&] {
        canvas_.invalidate();
        redraw();
        expectSameAsFullRedraw();
    };
    hold(2 * CairoCanvas::kSteadyUpdates);
    const std::size_t all = canvas_.backdropCommands();
    EXPECT_EQ(all, list_.size());
    expectBackdropAsDrawnAfresh();
    root_.child("bird2").setPosition({300, 350});  // takes off
    hold(1);
    EXPECT_LT(canvas_.backdropCommands(), all);
    expectBackdropAsDrawnAfresh();
    hold(2 * CairoCanvas::kSteadyUpdates);  // at rest again, elsewhere
    EXPECT_EQ(canvas_.backdropCommands(), all);
    expectBackdropAsDrawnAfresh();
    root_.child("bird2").setPosition({620, 160});  // and back
    hold(2 * CairoCanvas::kSteadyUpdates);
    EXPECT_EQ(canvas_.backdropCommands(), all);
    expectBackdropAsDrawnAfresh();
}

// A lone shape filled with a gradient (the sun) is worked out once: where the holes around it
// are redrawn, it is copied from a bitmap drawn where it stands, so it meets the backdrop
// around it without a seam.
TEST_F(Damage, ALoneGradientShapeInTheSceneryIsCopiedWhereTheHolesAreRedrawn) {
    for (const char* other : {"near", "far", "turning", "label", "bird1", "bird2", "hills"})
        root_.child(other).setVisible(false);
    SymbolBuilder glow("Glow");
    glow.shape(Shape::circle(0, 0, 40).filled(Color::rgb(kYellow, 0.3f)));
    add(glow);
    SymbolBuilder sun("Sun");
    sun.shape(Shape::circle(0, 0, 24).radial({-6, -6}, 26,
                                             {{0, Color::rgb(kWhite)}, {1, Color::rgb(kRed)}}));
    add(sun);
    // Two of them, between pixels apart: each is copied from its own.
    std::vector<ClipRef> glows;
    for (Point at : {Point{300.4, 200.7}, Point{520.9, 150.2}}) {
        glows.push_back(stage().createChild(root_.id(), "Glow", "glow"));
        glows.back().setPosition(at);
        stage().createChild(root_.id(), "Sun", "sun").setPosition(at);
    }
    int step = 0;
    auto pulse = [&](int updates) {
        for (int i = 0; i < updates; ++i, ++step) {
            for (const ClipRef& glow : glows) glow.setHeight(76 + step % 9);
            redraw();
        }
    };
    pulse(2 * CairoCanvas::kSteadyUpdates);
    ASSERT_EQ(canvas_.backdropCommands(), list_.size()) << "the glows holes in it";
    const std::size_t made = canvas_.spritesMade();
    pulse(8);
    EXPECT_EQ(canvas_.spritesMade() - made, 2u) << "one for each sun, where it stands";
    expectSameAsFullRedraw();
}

// A sprite is copied to whole pixels, so steps of whole pixels keep it where the list has it.
TEST_F(Damage, PartsThatComeBackAreCopiedFromSpritesWhereverTheyGo) {
    for (int step = 1; step <= 10; ++step) {
        root_.child("bird1").setPosition({500.0 + 10 * step, 120.0 + 4 * step});
        if (step % 2) root_.child("bird2").setRotation(step * 20.0);
        redraw();
    }
    EXPECT_GT(canvas_.sprites(), 0u);
    expectSameAsFullRedraw();
}

// More poses in turn than the sprites can hold (a part stretching): each would be pushed
// out before it came back, so after a first try they are drawn, not made again every time.
// So too for a part too large for a sprite of its own, kept as a layer where it stands (the
// machine with its rope out, which stands still a moment at each length).
struct Poses {
    const char* what;
    double height;  // of the part's shapes, drawn stretched to `from` and more
    double from;
    int poses;
    int first, then;  // rounds through the poses before counting, and counted
    friend void PrintTo(const Poses& p, std::ostream* os) { *os << p.what; }
};

class PosesThatComeBack : public Damage, public ::testing::WithParamInterface<Poses> {};

TEST_P(PosesThatComeBack, OnlyAfterTheirBitmapsWouldGoAreDrawn) {
    const Poses& p = GetParam();
    SymbolBuilder wheel("Wheel");
    for (int i = 0; i < 4; ++i)
        wheel.shape(
            Shape::rect(-120 + 20 * i, -p.height / 2, 80, p.height).filled(Color::rgb(kYellow)));
    add(wheel);
    ClipRef stretching = stage().createChild(root_.id(), "Wheel", "stretching");
    stretching.setPosition({400, 240});
    auto stretchOnce = [&] {
        for (int pose = 0; pose < p.poses; ++pose) {
            stretching.setHeight(p.from + pose);
            redraw();
        }
    };
    for (int round = 0; round < p.first; ++round) stretchOnce();
    const std::size_t made = canvas_.spritesMade();
    for (int round = 0; round < p.then; ++round) stretchOnce();
    EXPECT_LE(canvas_.spritesMade() - made, 2u) << p.what;
    expectSameAsFullRedraw();
}

INSTANTIATE_TEST_SUITE_P(
    SpritesAndLayers, PosesThatComeBack,
    ::testing::Values(Poses{"sprites: some 30,000 pixels each, about fifteen fit", 150, 200, 40, 3,
                            3},
                      // A layer is made once seen where it stands eight times, and seen eight
                      // times more before it is made again.
                      Poses{"layers: some 64,000 pixels each, four fit", 320, 320, 10, 8, 24}));

// A part that turns (the claw on its swing) is drawn upright once and copied turned at every
// angle after that, smoothing its edges a little; once it stops, it is drawn as it stands.
class TurningPart : public Damage {
protected:
    void SetUp() override {
        Damage::SetUp();
        SymbolBuilder wheel("Wheel");
        for (int i = 0; i < 4; ++i)
            wheel.shape(Shape::rect(-75 + 10 * i, -75, 40, 150).filled(Color::rgb(kYellow)));
        wheel.shape(
            Shape::circle(0, 0, 12).filled(Color::rgb(kBlue)).stroked(Color::rgb(kBlack), 2));
        add(wheel);
        spinning_ = stage().createChild(root_.id(), "Wheel", "spinning");
        spinning_.setPosition({400.3, 240.6});
    }
    void turn(int poses, double step) {
        for (int pose = 0; pose < poses; ++pose) {
            angle_ += step;
            spinning_.setRotation(angle_);
            redraw();
        }
    }
    ClipRef spinning_;
    double angle_ = 0;
};

TEST_F(TurningPart, IsDrawnUprightOnceAndCopiedTurnedAtEveryAngle) {
    turn(8, 7.3);
    const std::size_t made = canvas_.spritesMade();
    turn(120, 7.3);  // two and a half turns, no angle twice
    EXPECT_EQ(canvas_.spritesMade(), made);
    const SmoothedEdges e = unlikeAFullRedrawButForEdges(canvas_, list_);
    EXPECT_EQ(e.offEdges, 0) << "nothing out of place, nothing left behind";
    EXPECT_GT(e.onEdges, 0) << "copied turned, not drawn";
    EXPECT_LT(e.mean, 40);
    EXPECT_LT(e.most, 160);
}

TEST_F(TurningPart, LooksAsDrawnOnceItStops) {
    turn(30, -4.1);
    ASSERT_GT(unlikeAFullRedrawButForEdges(canvas_, list_).onEdges, 0);
    redraw();  // the same list: it stands still
    expectSameAsFullRedraw();
}

TEST_F(TurningPart, ThatStandsStillAtASlantKeepsItsOwnSprite) {
    spinning_.setPosition({300, 150});  // whole pixels, as sprites are copied
    spinning_.setRotation(33);
    for (int step = 1; step <= 6; ++step) {
        spinning_.setX(300 + 9 * step);  // on the move, but not turning
        redraw();
    }
    EXPECT_GT(canvas_.sprites(), 0u);
    expectSameAsFullRedraw();
}

// A part whose child keeps changing (a card and the price its code writes) is still copied
// from a sprite: its own shapes, apart from the child's.
TEST_F(Damage, APartWhoseChildChangesKeepsItsOwnShapesInASprite) {
    for (const char* other : {"near", "far", "turning", "label", "bird1", "bird2", "hills"})
        root_.child(other).setVisible(false);
    SymbolBuilder card("Card");
    card.shape(Shape::roundRect(-60, -40, 120, 80, 12).filled(Color::rgb(kBlue)));
    card.shape(
        Shape::circle(0, -10, 20).filled(Color::rgb(kYellow)).stroked(Color::rgb(kBlack), 2));
    card.shape(Shape::rect(-40, 20, 80, 14).filled(Color::rgb(kRed)));
    card.place(placement("price", "Label", 1, at(-30, 18)));
    add(card);
    ClipRef shown = stage().createChild(root_.id(), "Card", "card");
    shown.setPosition({250, 300});
    for (int step = 1; step <= 6; ++step) {
        shown.child("price").setText(std::to_string(step * 7) + "$");
        redraw();
    }
    EXPECT_EQ(canvas_.sprites(), 1u);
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

// Outlined text is kept drawn at the fraction of a pixel it stands at: back on its place it is
// copied, anywhere else it is drawn afresh, and it looks the same either way.
TEST_F(Damage, OutlinedTextComesBackFromItsBitmapAndDriftingTextIsDrawnDirectly) {
    root_.child("label").setText("Market 1");
    redraw();
    std::size_t kept = canvas_.textSprites();
    ASSERT_GE(kept, 1u);
    for (int step = 0; step < 6; ++step) {
        root_.child("label").setVisible(step % 2 == 1);
        redraw();
        expectSameAsFullRedraw();
    }
    EXPECT_EQ(canvas_.textSprites(), kept) << "shown again where it was: the same bitmap";
    for (int step = 1; step <= 8; ++step) {
        root_.child("label").setPosition({300 + 0.37 * step, 20 + 0.21 * step});
        redraw();
        expectSameAsFullRedraw();
    }
    EXPECT_LE(canvas_.textSprites(), kept + 1) << "a run moving by fractions of a pixel";
    root_.child("label").setPosition({300, 20});
    redraw();
    expectSameAsFullRedraw();
}

TEST_F(Damage, ALargePartStandingStillIsCopiedWhereItStandsOnly) {
    for (int step = 1; step <= 12; ++step) {
        root_.child("turning").setPosition({400, 300 + 9.3 * step});
        root_.child("turning").setRotation(11.0 * step);
        redraw();
    }
    EXPECT_GT(canvas_.spritePixels(), std::size_t(500 * 190)) << "the hills in one sprite";
    expectSameAsFullRedraw();
    for (int step = 1; step <= 4; ++step) {
        root_.child("hills").setPosition({150 + 0.43 * step, 280 + 0.27 * step});
        root_.child("turning").setRotation(-7.0 * step);
        redraw();
        expectSameAsFullRedraw();
    }
}

// Lists built by hand: clip k draws two small squares of its own in a row along the stage,
// far enough apart that no two clips' areas merge. `order` lists the clips in drawing order.
DrawList squaresOf(const std::vector<int>& order) {
    DrawList list;
    for (int k : order) {
        list.beginGroup(DrawList::clipGroup(std::uint32_t(k % 40), std::uint32_t(1 + k / 40)));
        const double x = 20.0 * (k % 40), y = 40.0 * (k / 40);
        list.addShape(Shape::rect(x, y, 3, 3).filled(Color::rgb(kRed)), Matrix{});
        list.addShape(Shape::rect(x, y + 5, 3, 3).filled(Color::rgb(kBlue)), Matrix{});
    }
    return list;
}

Box squaresBox(int k) {
    const double x = 20.0 * (k % 40), y = 40.0 * (k / 40);
    return {x, y, x + 3, y + 8};
}

// Clips that come, go or change places in the order are damage where they are drawn and
// nowhere else; the ones that only moved along in the list are not.
TEST(DamageAreas, CommandsFoundAgainByWhoDrewThemWhereverTheyStandInTheList) {
    std::vector<int> all;
    for (int k = 0; k < 200; ++k) all.push_back(k);
    struct Case {
        const char* what;
        std::vector<int> before, after, damaged;
    };
    auto without = [&](std::vector<int> v, int k) {
        v.erase(std::find(v.begin(), v.end(), k));
        return v;
    };
    auto movedToEnd = [&](int k) {
        std::vector<int> v = without(all, k);
        v.push_back(k);
        return v;
    };
    std::vector<int> swapped = all;
    std::swap(swapped[70], swapped[71]);
    std::vector<int> added = without(all, 150);
    const Case cases[] = {
        {"nothing changed", all, all, {}},
        {"one gone", all, without(all, 90), {90}},
        {"one new", added, all, {150}},
        {"one moved to the end", all, movedToEnd(5), {5}},
        {"two swapped", all, swapped, {70}},
        {"one gone, one moved, one new",
         without(all, 199),
         without(movedToEnd(30), 100),
         {30, 100, 199}},
    };
    for (const Case& c : cases) {
        std::vector<Box> areas;
        damageAreas(squaresOf(c.before), squaresOf(c.after), areas);
        ASSERT_EQ(areas.size(), c.damaged.size()) << c.what;
        for (int k : c.damaged) {
            const Box want = squaresBox(k);
            const bool found = std::any_of(areas.begin(), areas.end(), [&](const Box& a) {
                return a.x0 <= want.x0 && a.y0 <= want.y0 && a.x1 >= want.x1 && a.y1 >= want.y1 &&
                       a.width() < 20 && a.height() < 20;
            });
            EXPECT_TRUE(found) << c.what << ": clip " << k;
        }
    }
}

// Each number of a paint counts: a gradient that moves, grows or changes a stop, or a paint
// of another kind, is a changed command; the same paint again is not.
TEST(DrawListPaints, EveryPartOfAPaintCountsWhenListsAreCompared) {
    const std::vector<GradientStop> stops{{0, Color::rgb(kRed)}, {1, Color::rgb(kBlue)}};
    auto circle = [] { return Shape::circle(10, 10, 8); };
    const Shape base = circle().radial({4, 4}, 8, stops).stroked(Color::rgb(kGreen), 2);
    struct Case {
        const char* change;
        Shape shape;
        bool same;
    };
    Shape moved = base, grown = base, restopped = base, stroke = base;
    moved.fill.geometry().p0.x = 5;
    grown.fill.geometry().r1 = 9;
    restopped.fill.geometry().stops[1].offset = 0.5;
    stroke.stroke.color = Color::rgb(kYellow);
    const Case cases[] = {
        {"nothing", base, true},
        {"the first centre", moved, false},
        {"the outer radius", grown, false},
        {"a stop", restopped, false},
        {"the stroke's colour", stroke, false},
        {"a linear gradient",
         circle().linear({4, 4}, {4, 12}, stops).stroked(Color::rgb(kGreen), 2), false},
        {"a solid fill", circle().filled(Color::rgb(kRed)).stroked(Color::rgb(kGreen), 2), false},
    };
    DrawList before;
    before.addShape(base, Matrix{});
    for (const Case& c : cases) {
        DrawList after;
        after.addShape(c.shape, Matrix{});
        EXPECT_EQ(before == after, c.same) << c.change;
        EXPECT_EQ(!damage(before, after), c.same) << c.change;
    }
}

// A list keeps only the points each op uses; they read back as the shape's own ops, and a
// change to any of them (a cubic's middle control point) is a change.
TEST(DrawListPaths, APathReadsBackOpForOpAndEveryPointCounts) {
    const Shape path = Shape::path({moveTo(1, 2), lineTo(3, 4), cubicTo(5, 6, 7, 8, 9, 10),
                                    closePath(), moveTo(11, 12), lineTo(13, 14)})
                           .filled(Color::rgb(kRed));
    DrawList list;
    list.addShape(Shape::circle(0, 0, 3).filled(Color::rgb(kBlue)), Matrix{});
    list.addShape(path, Matrix{});
    std::vector<PathOp> back;
    for (const PathOp& op : list.ops(list.path(list.commands()[1]))) back.push_back(op);
    ASSERT_EQ(back.size(), path.ops.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].kind, path.ops[i].kind) << i;
        for (int k = 0; k < pointsOf(back[i].kind); ++k) {
            EXPECT_EQ(back[i].p[k].x, path.ops[i].p[k].x) << i;
            EXPECT_EQ(back[i].p[k].y, path.ops[i].p[k].y) << i;
        }
    }
    Shape bent = path;
    bent.ops[2].p[1].y = 8.5;
    DrawList other;
    other.addShape(Shape::circle(0, 0, 3).filled(Color::rgb(kBlue)), Matrix{});
    other.addShape(bent, Matrix{});
    EXPECT_EQ(list.commonPrefix(other), 1u);
}

// The backdrop keeps only the start of the list it shows: that start, its commands with all
// they draw with, is the list the same first commands alone would have made.
TEST(DrawListStart, TheFirstCommandsKeptAloneAreTheListThoseCommandsMake) {
    auto items = [](DrawList& list, int count) {
        TextStyle style;
        style.outline = Color::rgb(kBlue);
        style.outlineWidth = 2;
        for (int k = 0; k < count; ++k) {
            list.beginGroup(DrawList::clipGroup(std::uint32_t(k), 1));
            const Matrix m = Transform{10.0 * k, 5.0 * k}.matrix();
            if (k % 3 == 0)
                list.addShape(
                    Shape::ellipse(0, 0, 8, 6)
                        .linear({0, 0}, {8, 6}, {{0, Color::rgb(kRed)}, {1, Color::rgb(kBlue)}}),
                    m);
            else if (k % 3 == 1)
                list.addText(style, "k" + std::to_string(k), m);
            else
                list.addShape(Shape::polygon({{0, 0}, {4, 0}, {2, 3}}).stroked(Color::rgb(kRed), 1),
                              m);
        }
    };
    DrawList whole;
    items(whole, 9);
    for (int n : {0, 1, 2, 5, 9}) {
        DrawList made;
        items(made, n);
        DrawList kept;
        items(kept, 3);  // what it held before goes
        kept.assignFirst(whole, std::size_t(n));
        EXPECT_TRUE(kept == made) << n << " commands";
    }
    DrawList kept;
    kept.assignFirst(whole, 20);
    EXPECT_TRUE(kept == whole) << "asked for more than there are";
}

}  // namespace
}  // namespace bc::testing
