// The level's heads-up display: points, goal and time, the scissors counter, the fire and
// cut buttons, and the four cue pop-ups.
#include "art/level_hud.h"

#include <cmath>
#include <utility>

#include "art/level_draw.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

using namespace hud;

// Builds the level's HUD symbols as vector drawings and registers them by name in a SymbolLibrary.
// Helpers draw into a Shapes, a SymbolBuilder wraps that in frames, children or motions, and
// addSymbol stores it; addHudArt runs all the steps. Symbols refer to each other by name: a cue
// clip tweens a pop-up, and a pop-up holds a text symbol. Panels and texts use screen coordinates,
// because the level screens place them at (0, 0), while buttons, counter and pop-ups are drawn
// round their own origin.
constexpr int kMaxScissors = 5;
// Must agree with the spacing noted at kScissorsAt. With the first pair at x 598 the fifth stands
// at 598 + 4 * 27 = 706, still inside the right panel, which ends at 738.
constexpr double kScissorsGap = 27;

// Paints back to front: a shade shifted by (2, 4), the body with its gradient, then a gloss over
// the top 35 percent. For the 240 by 58 left panel the gloss is 228 by 20.3.
void hudPanel(Shapes& s, const Box& box) {
    const double w = box.width(), h = box.height();
    roundRect(s, box.x0 + 2, box.y0 + 4, w, h, 14).filled(kShade);
    inkV(roundRect(s, box.x0, box.y0, w, h, 14), kPanel, rgb(0xf3d9a0), box.y0, box.y1, 3);
    roundRect(s, box.x0 + 6, box.y0 + 4, w - 12, h * 0.35, 9).filled(kWhite, 0.45f);
}

// An inset well behind a value, so the digits stand out.
void well(Shapes& s, double x0, double y0, double x1, double y1) {
    // Callers pass two corners but roundRect takes a size, so (14, 25, 120, 57) becomes 106 by 32.
    roundRect(s, x0, y0, x1 - x0, y1 - y0, 8)
        .filled(kPanelEdge, 0.22f)
        .stroked(kPanelEdge, 0.6f, 1.5);
}

// The panels' texts: small labels over the wells, and the values in them.
struct HudText {
    const char* symbol;
    const char* text;
    double size;
    enum { Label, White, Gold } look;
    // In screen coordinates, since the level screens place each text at (0, 0).
    Box box;
};
// The three value boxes repeat the corners of the wells drawn in addPanels, so a change to one
// needs the same change in the other. Scissors has a label but no value row, because its amount is
// drawn by the counter clip.
const HudText kHudTexts[] = {
    {"HudScoreLabel", "Score", 13, HudText::Label, {14, 8, 120, 24}},
    {"HudGoalLabel", "Goal", 13, HudText::Label, {132, 8, 238, 24}},
    {"HudTimeLabel", "Time", 13, HudText::Label, {478, 8, 578, 24}},
    {"HudScissorsLabel", "Scissors", 13, HudText::Label, {586, 6, 730, 21}},
    {"HudScore", "0", 26, HudText::White, {14, 25, 120, 57}},
    {"HudGoal", "0", 26, HudText::Gold, {132, 25, 238, 57}},
    {"HudTime", "60", 26, HudText::White, {478, 25, 578, 57}},
};

// The texts are registered as symbols of their own and not built into the panels. The level
// screens put them at greater depths than both panels, which keeps the digits above the wells.
void addPanels(SymbolLibrary& lib) {
    SymbolBuilder left("HudPanelLeft");
    Shapes l;
    hudPanel(l, kLeftPanel);
    well(l, 14, 25, 120, 57);
    well(l, 132, 25, 238, 57);
    // A small flag before the goal.
    line(l, {{140, 22}, {140, 10}}).stroked(kOutline, 1.6);
    ink(polygon(l, {{140, 10}, {149, 13}, {140, 16}}), kRed, 1);
    add(left, std::move(l));
    addSymbol(lib, left);

    SymbolBuilder right("HudPanelRight");
    Shapes r;
    hudPanel(r, kRightPanel);
    well(r, 478, 25, 578, 57);
    // A little clock by the time.
    ink(circle(r, 494, 16, 6), kWhite, 1.6);
    // One stroke draws both hands: up from the centre, back to it, then out to the right.
    line(r, {{494, 16}, {494, 12}, {494, 16}, {497, 17}}).stroked(kOutline, 1.4);
    add(right, std::move(r));
    addSymbol(lib, right);

    static constexpr Color label = rgb(0x8a5a22);
    for (const HudText& t : kHudTexts) {
        const Color& color = t.look == HudText::Label  ? label
                             : t.look == HudText::Gold ? kGold
                                                       : kWhite;
        addText(lib, t.symbol, t.text, t.size, color, TextAlign::Center, t.box,
                t.look != HudText::Label);
    }
}

// Draws one blade with its grip per side, turned about (0, 0), and then the rivet on that shared
// point. A pair not owned keeps its shape but uses faint colours, so an empty slot stays visible.
void scissorsIcon(Shapes& s, double cx, double cy, double k, bool owned) {
    const Color blade = owned ? kMetal : withAlpha(kMetalDark, 0.3f);
    const Color grip = owned ? kRed : withAlpha(kMetalDark, 0.3f);
    const Color edge = owned ? kOutline : withAlpha(kOutline, 0.25f);
    Shapes out;
    for (double side : kSides) {
        Shapes half;
        polygon(half, {{-2, 0}, {2, 0}, {1, -14}, {-0.5, -15}}).filled(blade).stroked(edge, 1.4);
        ellipse(half, 0, 6.5, 4, 5.5).filled(grip).stroked(edge, 1.4);
        // The finger hole is cream painted over the grip, not a real opening, so it has to come
        // after the grip.
        ellipse(half, 0, 6.5, 1.8, 2.8).filled(owned ? kCream : withAlpha(kCream, 0.4f));
        append(out, half, at(0, 0, side * 18).matrix());
    }
    circle(out, 0, 0, 1.6).filled(owned ? kInk : withAlpha(kInk, 0.3f));
    append(s, out, moveBy(cx, cy) * at(0, 0, 0, k, k).matrix());
}

// Frame n + 1 shows n pairs owned of the five slots.
void addScissorsCounter(SymbolLibrary& lib) {
    SymbolBuilder b("ZirkliuSkaitiklis");
    b.frames(kMaxScissors + 1);
    for (int f = 1; f <= kMaxScissors + 1; ++f) {
        // Each frame stops, so the clip holds whichever count it is sent to.
        b.stopAt(f);
        Shapes s;
        for (int i = 0; i < kMaxScissors; ++i) {
            // Frame 1 gives no owned slots; frame 4 gives i < 3, so slots 0, 1 and 2 are bright
            // and 3 and 4 faint.
            const bool owned = i < f - 1;
            circle(s, i * kScissorsGap, 3, 11)
                .filled(owned ? kGold : kPanelEdge, owned ? 0.35f : 0.15f);
            scissorsIcon(s, i * kScissorsGap, 3, 0.92, owned);
        }
        // The range f to f keeps this row on its own frame; without it the rows of different
        // counts would pile up.
        add(b, std::move(s), f, f);
    }
    addSymbol(lib, b);
}

// Discs are stacked back to front. With a radius of 38 the outline disc is 39.5 and the face 37,
// which leaves a dark ring 2.5 wide.
void roundButton(Shapes& s, const Color& light, const Color& dark) {
    const double r = kButtonRadius;
    circle(s, 0, 5, r + 2).filled(kShade);
    circle(s, 0, 0, r + 1.5).filled(kOutline);
    // The light sits up and to the left at (-11.4, -15.2), 19 from the middle. The farthest point
    // of the face is 19 + 37 = 56 away, just inside the gradient's radius of 57, so the darkest
    // tone falls at the lower right rim.
    circle(s, 0, 0, r - 1)
        .radial({-r * 0.3, -r * 0.4}, r * 1.5, {{0, lighter(light, 0.25f)}, {1, dark}});
    circle(s, 0, 0, r - 7).stroked(kWhite, 0.35f, 2);
    ellipse(s, -r * 0.2, -r * 0.52, r * 0.55, r * 0.22).filled(kWhite, 0.45f);
}

void addButtons(SymbolLibrary& lib) {
    SymbolBuilder fire("sageatajos", SymbolKind::Button);
    Shapes f;
    roundButton(f, kRed, kRedDark);
    // Down arrow.
    ink(polygon(f, {{-8, -20}, {8, -20}, {8, 2}, {18, 2}, {0, 22}, {-18, 2}, {-8, 2}}), kWhite, 3);
    add(fire, std::move(f));
    addSymbol(lib, fire);

    SymbolBuilder cut("sageatasus", SymbolKind::Button);
    Shapes c;
    roundButton(c, kBlue, kBlueDark);
    // Passes owned as true, so the button's picture keeps full colour whatever the counter shows.
    scissorsIcon(c, 0, -2, 1.6, true);
    add(cut, std::move(c));
    addSymbol(lib, cut);
}

// A cue: frame 1 draws nothing; frame 2 starts its sound and a pop-up that grows in,
// floats a little, shrinks away; the last frame goes back to 1.
struct Cue {
    const char* name;
    const char* sound;
    // Name of a symbol from addPopups; it has to match exactly.
    const char* popup;
    // The pop-up's centre in screen coordinates, because the cue clips are placed at (0, 0).
    Point where;
    // Must be at least 14, or the floating stage, from frame 9 to frames - 5, has no frames left.
    int frames;
};

// Four tweens share one instance name and depth, and each begins in the pose where the one before
// ended, so the picture moves without a jump. A change to one end pose needs the same change in
// the next start pose.
void addCue(SymbolLibrary& lib, const Cue& cue) {
    SymbolBuilder b(cue.name);
    const int frames = cue.frames;
    // The clip rests on frame 1, so it has to be sent past that frame to play. The sound sits on
    // frame 2 and so is not tied to the resting frame.
    b.frames(frames).stopAt(1).sound(2, cue.sound).gotoAndStopAt(frames, 1);
    const double x = cue.where.x, y = cue.where.y;
    // For the shortest cue, 16 frames, hold is 11: grow on 2 to 5, settle on 6 to 8, float on 9 to
    // 11, shrink on 12 to 15, and return on 16.
    const int hold = frames - 5;
    // Grows past full size to 1.25 so that the next tween can settle back to 1.
    tween(b, "pop", cue.popup, 1, at(x, y, 0, 0.2, 0.2), at(x, y, 0, 1.25, 1.25), 2, 5);
    tween(b, "pop", cue.popup, 1, at(x, y, 0, 1.25, 1.25), at(x, y), 6, 8);
    tween(b, "pop", cue.popup, 1, at(x, y), at(x, y - 10), 9, hold);
    // Ends one frame early, because the last frame is kept for the jump back.
    tween(b, "pop", cue.popup, 1, at(x, y - 10), at(x, y - 14, 0, 0.1, 0.1), hold + 1, frames - 1);
    addSymbol(lib, b);
}

void burst(Shapes& s, double r, const Color& c) {
    polygon(s, starPoints(0, 0, r, r * 0.62, 12, -90)).filled(c, 0.9f).stroked(kOutline, 2);
}

// All positions and sizes scale with r, but the stroke widths are fixed, so small coins look
// relatively bolder. The bar starts at r * 0.12 left of centre and is r * 0.24 wide, which centres
// it.
void coin(Shapes& s, double cx, double cy, double r) {
    ink(circle(s, cx, cy, r), kGold, 2);
    circle(s, cx, cy, r * 0.68).stroked(kGoldDark, 1.6);
    rect(s, cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 0.8).filled(kGoldDark);
    ellipse(s, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15).filled(kWhite, 0.7f);
}

Shapes flask() {
    static constexpr Color glass = rgb(0xd8f1ff), potion = rgb(0xff5fa0);
    Shapes s;
    ink(path(s, {moveTo(-5, -18), lineTo(5, -18), lineTo(5, -6), lineTo(15, 12),
                 cubicTo(17, 17, 14, 20, 9, 20), lineTo(-9, 20), cubicTo(-14, 20, -17, 17, -15, 12),
                 lineTo(-5, -6), closePath()}),
        glass, 2.2);
    // The potion follows the glass a little inside its outline and is painted over it, so the rim
    // stays visible. Its flat top at y 4 is the liquid's level.
    path(s, {moveTo(-10, 4), lineTo(10, 4), lineTo(14, 12), cubicTo(15, 16, 13, 18, 9, 18),
             lineTo(-9, 18), cubicTo(-13, 18, -15, 16, -14, 12), closePath()})
        .filled(potion);
    // The cork reaches down to y -17, one unit over the glass edge at -18, so no gap shows.
    ink(roundRect(s, -7, -23, 14, 6, 2), kWood, 1.8);
    circle(s, -4, 11, 2).filled(kWhite, 0.7f);
    circle(s, 3, 14, 1.3).filled(kWhite, 0.7f);
    return s;
}

Shapes clock() {
    Shapes s;
    ink(circle(s, 0, 0, 17), kWhite, 3);
    circle(s, 0, 0, 13).stroked(kSky, 2);
    for (int i = 0; i < 12; i += 3) {
        // Angles start at the top and run clockwise because y grows downwards: i = 0 gives (0,
        // -11) and i = 3 gives (11, 0). The step of 3 leaves four marks.
        double a = radians(i * 30.0);
        circle(s, 11 * std::sin(a), -11 * std::cos(a), 1.3).filled(kInk);
    }
    line(s, {{0, 0}, {0, -10}}).stroked(kOutline, 2.4);
    line(s, {{0, 0}, {7, 3}}).stroked(kOutline, 2.4);
    ink(roundRect(s, -4, -23, 8, 5, 2), kRed, 1.6);
    return s;
}

// A pop-up with a label: a rounded badge, its picture, and the label as a text child.
void addLabelledPop(SymbolLibrary& lib, const char* name, double halfWidth, double halfHeight,
                    const Color& face, Shapes&& picture, const char* textSymbol, const char* text,
                    double size, Box box) {
    SymbolBuilder b(name);
    Shapes s;
    // A corner radius equal to half the height turns the badge's ends into half circles.
    ink(roundRect(s, -halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight, halfHeight), face, 3);
    add(b, std::move(s));
    add(b, std::move(picture));
    // The badge and picture are the clip's own drawing and the label is a child. It is found
    // through textSymbol, the same name the text is registered under below, and its box is
    // measured from the badge's centre.
    place(b, "label", textSymbol, 1);
    addSymbol(lib, b);
    addText(lib, textSymbol, text, size, kWhite, TextAlign::Center, box);
}

// Each pop-up is drawn round (0, 0), because addCue places and scales it from there.
void addPopups(SymbolLibrary& lib) {
    SymbolBuilder points("CuePointsPop");
    Shapes p;
    burst(p, 30, kGold);
    coin(p, -12, 2, 11);
    coin(p, 10, -6, 12);
    coin(p, 4, 12, 9);
    sparkle(p, 22, 14, 7, kWhite);
    sparkle(p, -22, -14, 6, kWhite);
    add(points, std::move(p));
    addSymbol(lib, points);

    // The clock's radius of 17 shrinks to 15.3 round x -27, so it ends near -11.7 and stays clear
    // of the text box that starts at -6.
    addLabelledPop(lib, "CueTimePop", 50, 22, kGreen,
                   transformed(clock(), moveBy(-27, 0) * at(0, 0, 0, 0.9, 0.9).matrix()),
                   "CueTimeText", "+10 s", 20, {-6, -16, 48, 16});
    addLabelledPop(lib, "CueStrengthPop", 96, 24, rgb(0xb04ad8),
                   transformed(flask(), moveBy(-72, 0)), "CueStrengthText", "Double speed!", 20,
                   {-52, -16, 90, 16});
    // scissorsIcon draws into a Shapes it is given and returns nothing, so this picture needs a
    // variable before it can be moved into the pop-up.
    Shapes scissors;
    scissorsIcon(scissors, -20, 0, 1.2, true);
    addLabelledPop(lib, "CueScissorsPop", 44, 22, kBlue, std::move(scissors), "CueScissorsText",
                   "+1", 22, {-4, -16, 38, 16});
}

// What a catch earned, shown where it arrived: a number that pops in, rises and fades
// over one second, bigger and warmer the more it is worth; a grey nought for nothing.
// Drawn motion only, on the clip's own timeline (see DrawMotion).
struct PointsPop {
    const char* symbol;
    // Also sets the text box: 0.7 of it above and below the origin, so size 30 gives a box from
    // -21 to 21.
    double size;
    Color color;
    // A positive distance upwards; addPointsPops negates it for dy.
    double rise;
};
const PointsPop kPointsPops[] = {
    {"PointsPopNone", 20, rgb(0xd8d2c8), 22},
    {"PointsPopSmall", 24, kWhite, 40},
    {"PointsPopMid", 30, kGold, 46},
    {"PointsPopBig", 38, rgb(0xff8a3c), 54},
};
// Used for the clip's length, its stop and the end of each motion, so they finish together.
constexpr int kPopFrames = 24;

// Builds one clip per row from three motions. Each DrawMotion has a single wave, so growing,
// rising and fading need one each to follow different curves over the same frames.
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
        // Copying carries over the clock and the last frame. The growth must then be cleared, or
        // it would be applied a second time with the wrong wave.
        DrawMotion rise = grow;
        rise.wave = Wave::Ramp;
        rise.growX = rise.growY = 0;
        rise.dy = -pop.rise;
        DrawMotion fade = rise;
        fade.wave = Wave::Late;
        // Cleared for the same reason: the rise already moves the number.
        fade.dy = 0;
        fade.fade = 1;
        b.motion(rise).motion(grow).motion(fade);
        addSymbol(lib, b);
    }
}

// The points panel lights up as points come in: a glow round the score that swells and
// fades, shown with each pop-up that brings points.
void addScoreFlash(SymbolLibrary& lib) {
    SymbolBuilder b("ScorePanelFlash");
    // The same box as the score's well and its text, in screen coordinates; all three must move
    // together.
    const Box w{14, 25, 120, 57};
    b.frames(12).stopAt(12);
    Shapes glow;
    roundRect(glow, w.x0 - 3, w.y0 - 3, w.width() + 6, w.height() + 6, 10)
        .filled(kGold, 0.12f)
        .stroked(kGold, 0.95f, 4);
    add(b, std::move(glow));
    DrawMotion swell;
    swell.clock = DrawMotion::Clock::Timeline;
    swell.wave = DrawMotion::Wave::Ramp;
    swell.last = 12;
    // The middle of the score box, (67, 41), so the glow swells round the digits and not from the
    // screen's corner.
    swell.pivot = {(w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2};
    // The factors differ because the glow is 112 wide but 38 high: 0.12 and 0.3 add about 13 and
    // 11 units, a nearly even swell on both axes.
    swell.growX = 0.12;
    swell.growY = 0.3;
    DrawMotion fade = swell;
    fade.growX = fade.growY = 0;
    fade.fade = 1;
    b.motion(swell).motion(fade);
    addSymbol(lib, b);
}

}  // namespace

// Registers every HUD symbol. The names given here are the ones the level screens place, so
// renaming one means changing both sides.
void addHudArt(SymbolLibrary& library) {
    addPointsPops(library);
    addScoreFlash(library);
    addPanels(library);
    addScissorsCounter(library);
    addButtons(library);
    addPopups(library);
    // The points and time cues take their x from the header, which keeps them under their panel
    // values if those move sideways; their heights are written out here.
    static constexpr Cue cues[] = {
        {"AuksiokaGarsus2", "points", "CuePointsPop", {kScoreAt.x, 92}, 16},
        {"TimeRodyti", "time", "CueTimePop", {kTimeAt.x, 94}, 30},
        {"MoreSpeed", "strength", "CueStrengthPop", {400, 432}, 36},
        {"ZirkliuRodymas", "scissors", "CueScissorsPop", {656, 94}, 30},
    };
    for (const Cue& cue : cues) addCue(library, cue);
}

}  // namespace bc::art::lvl
