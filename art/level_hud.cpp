// The level's heads-up display: points, goal and time, the scissors counter, the fire and
// cut buttons, and the four cue pop-ups.
#include "art/level_hud.h"

#include <cmath>
#include <string>

#include "art/level_draw.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

using namespace hud;

constexpr int kMaxScissors = 5;
constexpr double kScissorsGap = 27;

Shapes hudPanel(const Box& box) {
    const double w = box.width(), h = box.height();
    return {Shape::roundRect(box.x0 + 2, box.y0 + 4, w, h, 14).filled(kShade),
            inkV(Shape::roundRect(box.x0, box.y0, w, h, 14), kPanel, Color::rgb(0xf3d9a0), box.y0,
                 box.y1, 3),
            Shape::roundRect(box.x0 + 6, box.y0 + 4, w - 12, h * 0.35, 9)
                .filled(withAlpha(kWhite, 0.45f))};
}

// An inset well behind a value, so the digits stand out.
Shape well(double x0, double y0, double x1, double y1) {
    return Shape::roundRect(x0, y0, x1 - x0, y1 - y0, 8)
        .filled(withAlpha(kPanelEdge, 0.22f))
        .stroked(withAlpha(kPanelEdge, 0.6f), 1.5);
}

void addPanels(SymbolLibrary& lib) {
    SymbolBuilder left("HudPanelLeft");
    add(left, hudPanel(kLeftPanel));
    left.shape(well(14, 25, 120, 57));
    left.shape(well(132, 25, 238, 57));
    // A small flag before the goal.
    left.shape(Shape::line({{140, 22}, {140, 10}}).stroked(kOutline, 1.6));
    left.shape(ink(Shape::polygon({{140, 10}, {149, 13}, {140, 16}}), kRed, 1));
    lib.add(left.build());

    SymbolBuilder right("HudPanelRight");
    add(right, hudPanel(kRightPanel));
    right.shape(well(478, 25, 578, 57));
    // A little clock by the time.
    right.shape(ink(Shape::circle(494, 16, 6), kWhite, 1.6));
    right.shape(Shape::line({{494, 16}, {494, 12}, {494, 16}, {497, 17}}).stroked(kOutline, 1.4));
    lib.add(right.build());

    const Color label = Color::rgb(0x8a5a22);
    addText(lib, "HudScoreLabel",
            textStyle("Score", 13, label, TextAlign::Center, {14, 8, 120, 24}, false));
    addText(lib, "HudGoalLabel",
            textStyle("Goal", 13, label, TextAlign::Center, {132, 8, 238, 24}, false));
    addText(lib, "HudTimeLabel",
            textStyle("Time", 13, label, TextAlign::Center, {478, 8, 578, 24}, false));
    addText(lib, "HudScissorsLabel",
            textStyle("Scissors", 13, label, TextAlign::Center, {586, 6, 730, 21}, false));
    addText(lib, "HudScore", textStyle("0", 26, kWhite, TextAlign::Center, {14, 25, 120, 57}));
    addText(lib, "HudGoal", textStyle("0", 26, kGold, TextAlign::Center, {132, 25, 238, 57}));
    addText(lib, "HudTime", textStyle("60", 26, kWhite, TextAlign::Center, {478, 25, 578, 57}));
}

Shapes scissorsIcon(double cx, double cy, double s, bool owned) {
    const Color blade = owned ? kMetal : withAlpha(kMetalDark, 0.3f);
    const Color grip = owned ? kRed : withAlpha(kMetalDark, 0.3f);
    const Color edge = owned ? kOutline : withAlpha(kOutline, 0.25f);
    Shapes out;
    for (double side : {-1.0, 1.0}) {
        Shapes half{
            Shape::polygon({{-2, 0}, {2, 0}, {1, -14}, {-0.5, -15}})
                .filled(blade)
                .stroked(edge, 1.4),
            Shape::ellipse(0, 6.5, 4, 5.5).filled(grip).stroked(edge, 1.4),
            Shape::ellipse(0, 6.5, 1.8, 2.8).filled(owned ? kCream : withAlpha(kCream, 0.4f))};
        append(out, transformed(half, at(0, 0, side * 18).matrix()));
    }
    out.push_back(Shape::circle(0, 0, 1.6).filled(owned ? kInk : withAlpha(kInk, 0.3f)));
    return transformed(out, moveBy(cx, cy) * at(0, 0, 0, s, s).matrix());
}

// Frame n + 1 shows n pairs owned of the five slots.
void addScissorsCounter(SymbolLibrary& lib) {
    SymbolBuilder b("ZirkliuSkaitiklis");
    b.frames(kMaxScissors + 1);
    for (int f = 1; f <= kMaxScissors + 1; ++f) {
        b.stopAt(f);
        for (int i = 0; i < kMaxScissors; ++i) {
            const bool owned = i < f - 1;
            b.shape(f, f,
                    Shape::circle(i * kScissorsGap, 3, 11)
                        .filled(withAlpha(owned ? kGold : kPanelEdge, owned ? 0.35f : 0.15f)));
            add(b, scissorsIcon(i * kScissorsGap, 3, 0.92, owned), f, f);
        }
    }
    lib.add(b.build());
}

Shapes roundButton(Color light, Color dark) {
    const double r = kButtonRadius;
    return {
        Shape::circle(0, 5, r + 2).filled(kShade), Shape::circle(0, 0, r + 1.5).filled(kOutline),
        Shape::circle(0, 0, r - 1)
            .radial({-r * 0.3, -r * 0.4}, r * 1.5, {{0, lighter(light, 0.25f)}, {1, dark}}),
        Shape::circle(0, 0, r - 7).stroked(withAlpha(kWhite, 0.35f), 2),
        Shape::ellipse(-r * 0.2, -r * 0.52, r * 0.55, r * 0.22).filled(withAlpha(kWhite, 0.45f))};
}

void addButtons(SymbolLibrary& lib) {
    SymbolBuilder fire("sageatajos", SymbolKind::Button);
    add(fire, roundButton(kRed, kRedDark));
    // Down arrow.
    fire.shape(
        ink(Shape::polygon({{-8, -20}, {8, -20}, {8, 2}, {18, 2}, {0, 22}, {-18, 2}, {-8, 2}}),
            kWhite, 3));
    lib.add(fire.build());

    SymbolBuilder cut("sageatasus", SymbolKind::Button);
    add(cut, roundButton(kBlue, kBlueDark));
    add(cut, scissorsIcon(0, -2, 1.6, true));
    lib.add(cut.build());
}

// A cue: frame 1 draws nothing; frame 2 starts its sound and a pop-up that grows in,
// floats a little, shrinks away; the last frame goes back to 1.
void addCue(SymbolLibrary& lib, const std::string& name, const std::string& sound,
            const std::string& popup, Point where, int frames) {
    SymbolBuilder b(name);
    b.frames(frames).stopAt(1).sound(2, sound).gotoAndStopAt(frames, 1);
    const double x = where.x, y = where.y;
    const int hold = frames - 5;
    b.place(tweened("pop", popup, 1, at(x, y, 0, 0.2, 0.2), at(x, y, 0, 1.25, 1.25), 2, 5));
    b.place(tweened("pop", popup, 1, at(x, y, 0, 1.25, 1.25), at(x, y), 6, 8));
    b.place(tweened("pop", popup, 1, at(x, y), at(x, y - 10), 9, hold));
    b.place(
        tweened("pop", popup, 1, at(x, y - 10), at(x, y - 14, 0, 0.1, 0.1), hold + 1, frames - 1));
    lib.add(b.build());
}

Shapes burst(double r, Color c) {
    Shapes s{Shape::polygon(starPoints(0, 0, r, r * 0.62, 12, -90)).filled(withAlpha(c, 0.9f))};
    s.back().stroked(kOutline, 2);
    return s;
}

Shapes coin(double cx, double cy, double r) {
    return {ink(Shape::circle(cx, cy, r), kGold, 2),
            Shape::circle(cx, cy, r * 0.68).stroked(kGoldDark, 1.6),
            Shape::rect(cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 0.8).filled(kGoldDark),
            Shape::ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15)
                .filled(withAlpha(kWhite, 0.7f))};
}

Shapes flask() {
    const Color glass = Color::rgb(0xd8f1ff), potion = Color::rgb(0xff5fa0);
    return {
        ink(Shape::path({moveTo(-5, -18), lineTo(5, -18), lineTo(5, -6), lineTo(15, 12),
                         cubicTo(17, 17, 14, 20, 9, 20), lineTo(-9, 20),
                         cubicTo(-14, 20, -17, 17, -15, 12), lineTo(-5, -6), closePath()}),
            glass, 2.2),
        Shape::path({moveTo(-10, 4), lineTo(10, 4), lineTo(14, 12), cubicTo(15, 16, 13, 18, 9, 18),
                     lineTo(-9, 18), cubicTo(-13, 18, -15, 16, -14, 12), closePath()})
            .filled(potion),
        ink(Shape::roundRect(-7, -23, 14, 6, 2), kWood, 1.8),
        Shape::circle(-4, 11, 2).filled(withAlpha(kWhite, 0.7f)),
        Shape::circle(3, 14, 1.3).filled(withAlpha(kWhite, 0.7f))};
}

Shapes clock() {
    Shapes s{ink(Shape::circle(0, 0, 17), kWhite, 3), Shape::circle(0, 0, 13).stroked(kSky, 2)};
    for (int i = 0; i < 12; i += 3) {
        double a = radians(i * 30.0);
        s.push_back(Shape::circle(11 * std::sin(a), -11 * std::cos(a), 1.3).filled(kInk));
    }
    s.push_back(Shape::line({{0, 0}, {0, -10}}).stroked(kOutline, 2.4));
    s.push_back(Shape::line({{0, 0}, {7, 3}}).stroked(kOutline, 2.4));
    s.push_back(ink(Shape::roundRect(-4, -23, 8, 5, 2), kRed, 1.6));
    return s;
}

void addPopups(SymbolLibrary& lib) {
    SymbolBuilder points("CuePointsPop");
    add(points, burst(30, kGold));
    add(points, coin(-12, 2, 11));
    add(points, coin(10, -6, 12));
    add(points, coin(4, 12, 9));
    add(points, sparkle(22, 14, 7, kWhite));
    add(points, sparkle(-22, -14, 6, kWhite));
    lib.add(points.build());

    SymbolBuilder time("CueTimePop");
    time.shape(ink(Shape::roundRect(-50, -22, 100, 44, 22), kGreen, 3));
    add(time, transformed(clock(), moveBy(-27, 0) * at(0, 0, 0, 0.9, 0.9).matrix()));
    time.place(placed("label", "CueTimeText", 1, at(0, 0)));
    lib.add(time.build());
    addText(lib, "CueTimeText",
            textStyle("+10 s", 20, kWhite, TextAlign::Center, {-6, -16, 48, 16}));

    SymbolBuilder speed("CueStrengthPop");
    speed.shape(ink(Shape::roundRect(-96, -24, 192, 48, 24), Color::rgb(0xb04ad8), 3));
    add(speed, transformed(flask(), moveBy(-72, 0)));
    speed.place(placed("label", "CueStrengthText", 1, at(0, 0)));
    lib.add(speed.build());
    addText(lib, "CueStrengthText",
            textStyle("Double speed!", 20, kWhite, TextAlign::Center, {-52, -16, 90, 16}));

    SymbolBuilder cut("CueScissorsPop");
    cut.shape(ink(Shape::roundRect(-44, -22, 88, 44, 22), kBlue, 3));
    add(cut, scissorsIcon(-20, 0, 1.2, true));
    cut.place(placed("label", "CueScissorsText", 1, at(0, 0)));
    lib.add(cut.build());
    addText(lib, "CueScissorsText",
            textStyle("+1", 22, kWhite, TextAlign::Center, {-4, -16, 38, 16}));
}

// What a catch earned, shown where it arrived: a number that pops in, rises and fades
// over one second, bigger and warmer the more it is worth; a grey nought for nothing.
// Drawn motion only, on the clip's own timeline (see DrawMotion).
struct PointsPop {
    const char* symbol;
    double size;
    Color color;
    double rise;
};
const PointsPop kPointsPops[] = {
    {"PointsPopNone", 20, Color::rgb(0xd8d2c8), 22},
    {"PointsPopSmall", 24, kWhite, 40},
    {"PointsPopMid", 30, kGold, 46},
    {"PointsPopBig", 38, Color::rgb(0xff8a3c), 54},
};
constexpr int kPopFrames = 24;

void addPointsPops(SymbolLibrary& lib) {
    using Wave = DrawMotion::Wave;
    for (const PointsPop& pop : kPointsPops) {
        SymbolBuilder b(pop.symbol);
        b.text(textStyle("+0", pop.size, pop.color, TextAlign::Center,
                         {-80, -pop.size * 0.7, 80, pop.size * 0.7}));
        b.frames(kPopFrames).stopAt(kPopFrames);
        DrawMotion grow;
        grow.clock = DrawMotion::Clock::Timeline;
        grow.wave = Wave::Hop;  // an overshoot as it appears
        grow.last = kPopFrames;
        grow.growX = grow.growY = 0.45;
        DrawMotion rise = grow;
        rise.wave = Wave::Ramp;
        rise.growX = rise.growY = 0;
        rise.dy = -pop.rise;
        DrawMotion fade = rise;
        fade.wave = Wave::Late;
        fade.dy = 0;
        fade.fade = 1;
        b.motion(rise).motion(grow).motion(fade);
        lib.add(b.build());
    }
}

// The points panel lights up as points come in: a glow round the score that swells and
// fades, shown with each pop-up that brings points.
void addScoreFlash(SymbolLibrary& lib) {
    SymbolBuilder b("ScorePanelFlash");
    const Box w{14, 25, 120, 57};
    b.frames(12).stopAt(12);
    b.shape(Shape::roundRect(w.x0 - 3, w.y0 - 3, w.width() + 6, w.height() + 6, 10)
                .filled(withAlpha(kGold, 0.12f))
                .stroked(withAlpha(kGold, 0.95f), 4));
    DrawMotion swell;
    swell.clock = DrawMotion::Clock::Timeline;
    swell.wave = DrawMotion::Wave::Ramp;
    swell.last = 12;
    swell.pivot = {(w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2};
    swell.growX = 0.12;
    swell.growY = 0.3;
    DrawMotion fade = swell;
    fade.growX = fade.growY = 0;
    fade.fade = 1;
    b.motion(swell).motion(fade);
    lib.add(b.build());
}

}  // namespace

void addHudArt(SymbolLibrary& library) {
    addPointsPops(library);
    addScoreFlash(library);
    addPanels(library);
    addScissorsCounter(library);
    addButtons(library);
    addPopups(library);
    addCue(library, "AuksiokaGarsus2", "points", "CuePointsPop", {kScoreAt.x, 92}, 16);
    addCue(library, "TimeRodyti", "time", "CueTimePop", {kTimeAt.x, 94}, 30);
    addCue(library, "MoreSpeed", "strength", "CueStrengthPop", {400, 432}, 36);
    addCue(library, "ZirkliuRodymas", "scissors", "CueScissorsPop", {656, 94}, 30);
}

}  // namespace bc::art::lvl
