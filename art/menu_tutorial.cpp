// The how-to-play animation beside the menu's How to play button. Frame 1 is its still
// picture; frames 2.. show a swing, a shot, a catch reeled in for points and a purchase in
// the market, then it loops from frame 2.
#include <cmath>
#include <functional>
#include <string>

#include "art/market_icons.h"
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// The story, in frames.
constexpr int kSwingEnd = 20;  // the rope swings out to the right and Fire is tapped
constexpr int kDropEnd = 36;   // the tongs go down to the bird
constexpr int kGrabEnd = 52;   // the tongs shut on it and it struggles
constexpr int kReelEnd = 84;   // the rope reels the bird home
constexpr int kPopEnd = 100;   // its points pop up
constexpr int kBuyTap = 124;   // in the market, the flask is tapped
constexpr int kLast = 150;

// The scene, in the animation's own coordinates (a 340 x 270 panel).
constexpr Point kPivot{170, 64};
constexpr Point kBird{236, 176};
constexpr double kRest = 36;
constexpr double kSceneX = 16, kSceneY = 30, kSceneW = 308, kSceneH = 190;
constexpr Point kFire{296, 204};
constexpr Point kFlask{170, 124};

// Rope angle and length that bring the tongs to the top of the bird.
const double kAim = -std::atan2(kBird.x - kPivot.x, kBird.y - 16 - kPivot.y) * 180 / kPi;
const double kReach = std::hypot(kBird.x - kPivot.x, kBird.y - 16 - kPivot.y);

Point tip(double angle, double length) {
    const double a = radians(angle);
    return {kPivot.x - std::sin(a) * length, kPivot.y + std::cos(a) * length};
}

double swingAngle(int frame) {
    const double t = (frame - 2) / double(kSwingEnd - 2);
    return -kAim * std::sin(1.5 * kPi * t);
}

Transform ropeAt(double angle, double length) {
    Transform t = at(kPivot.x, kPivot.y, 1, angle);
    t.scaleY = length / 100;
    return t;
}

Transform tongsAt(double angle, double length) {
    const Point p = tip(angle, length);
    return at(p.x, p.y, 1, angle);
}

Transform birdUnder(double angle, double length, double wiggle) {
    const Point p = tip(angle, length + 14);
    return at(p.x, p.y, 1, wiggle);
}

void perFrame(SymbolBuilder& b, const std::string& name, const std::string& symbol, int depth,
              int first, int last, const std::function<Transform(int)>& where) {
    for (int f = first; f <= last; ++f) {
        b.place(placed(name, symbol, depth, where(f), f, f));
    }
}

void addParts(SymbolLibrary& library) {
    SymbolBuilder rope("MenuTutorialRope");
    rope.shape(Shape::rect(-1.6, 0, 3.2, 100).filled(kWoodDark));
    library.add(rope.build());

    auto tongs = [&](const char* name, double spread) {
        SymbolBuilder b(name);
        for (double side : {-1.0, 1.0}) {
            b.shape(Shape::polygon({{0, -1},
                                    {side * (6 + spread), 8},
                                    {side * (3 + spread * 0.4), 19},
                                    {side * (0.5 + spread * 0.2), 18},
                                    {side * (2 + spread * 0.6), 9},
                                    {side * 1, 2}})
                        .linear({0, 0}, {0, 19}, {{0, kMetal}, {1, kMetalDark}})
                        .stroked(kOutline, 1.8));
        }
        b.shape(Shape::circle(0, 0, 5).filled(kMetal).stroked(kOutline, 1.8));
        library.add(b.build());
    };
    tongs("MenuTutorialTongs", 8);
    tongs("MenuTutorialTongsShut", 0);

    SymbolBuilder catchBird("MenuTutorialBird");
    add(catchBird, bird(0, 0, 0.72, kBlue, kBlueDark, false));
    library.add(catchBird.build());

    SymbolBuilder machine("MenuTutorialMachine");
    machine.shape(Shape::roundRect(136, kSceneY + 3, 68, 30, 7)
                      .linear({0, kSceneY}, {0, kSceneY + 33}, {{0, kRed}, {1, kRedDark}})
                      .stroked(kOutline, 2));
    machine.shape(Shape::rect(142, kSceneY + 8, 56, 5).filled(withAlpha(kWhite, 0.35f)));
    machine.shape(
        Shape::roundRect(160, kPivot.y - 6, 20, 9, 3).filled(kMetalDark).stroked(kOutline, 1.5));
    machine.shape(Shape::circle(150, kSceneY + 20, 4).filled(kGold).stroked(kOutline, 1));
    machine.shape(Shape::circle(190, kSceneY + 20, 4).filled(kGold).stroked(kOutline, 1));
    library.add(machine.build());

    SymbolBuilder fire("MenuTutorialFire");
    fire.shape(Shape::circle(0, 2, 14).filled(kShade));
    fire.shape(Shape::circle(0, 0, 14)
                   .linear({0, -14}, {0, 14}, {{0, mix(kRed, kWhite, 0.3f)}, {1, kRedDark}})
                   .stroked(kOutline, 2));
    fire.shape(Shape::polygon({{-4, -7}, {4, -7}, {4, 0}, {8, 0}, {0, 8}, {-8, 0}, {-4, 0}})
                   .filled(kWhite));
    library.add(fire.build());

    // A pointing hand; the fingertip is the origin.
    SymbolBuilder hand("MenuTutorialHand");
    hand.shape(Shape::roundRect(-4, 0, 9, 22, 4.5).filled(kWhite).stroked(kOutline, 2));
    hand.shape(Shape::roundRect(-6, 14, 24, 22, 8).filled(kWhite).stroked(kOutline, 2));
    hand.shape(Shape::line({{5, 18}, {5, 24}}).stroked(kOutline, 1.5));
    hand.shape(Shape::line({{11, 18}, {11, 24}}).stroked(kOutline, 1.5));
    library.add(hand.build());

    SymbolBuilder ring("MenuTutorialTapRing");
    ring.shape(Shape::circle(0, 0, 16).stroked(kWhite, 3));
    library.add(ring.build());
}

Shapes card(double cx, double cy, bool lit) {
    Shapes out;
    if (lit) {
        out.push_back(
            Shape::roundRect(cx - 40, cy - 44, 80, 88, 14).filled(withAlpha(kGold, 0.6f)));
    }
    out.push_back(Shape::roundRect(cx - 34, cy - 38, 68, 76, 10)
                      .filled(lit ? kWhite : kPanel)
                      .stroked(lit ? kGoldDark : kPanelEdge, lit ? 3.5 : 2.5));
    return out;
}

void addMarketScene(SymbolLibrary& library) {
    SymbolBuilder market("MenuTutorialMarket");
    market.shape(Shape::roundRect(kSceneX, kSceneY, kSceneW, kSceneH, 12)
                     .linear({0, kSceneY}, {0, kSceneY + kSceneH},
                             {{0, kCream}, {1, mix(kCream, kEarth, 0.35f)}})
                     .stroked(kOutline, 2));
    for (int i = 0; i < 8; ++i) {
        const double x = kSceneX + 8 + i * 37;
        const Color c = i % 2 ? kCream : kRed;
        market.shape(Shape::rect(x, kSceneY + 2, 37, 16).filled(c));
        market.shape(
            Shape::path({moveTo(x, kSceneY + 17),
                         cubicTo(x + 2, kSceneY + 30, x + 35, kSceneY + 30, x + 37, kSceneY + 17),
                         closePath()})
                .filled(c)
                .stroked(kRedDark, 1));
    }
    market.shape(Shape::rect(kSceneX, kSceneY + 168, kSceneW, 10).filled(kWood));
    add(market, card(80, kFlask.y, false));
    add(market, horseshoe(80, kFlask.y - 10, 0.6));
    add(market, card(260, kFlask.y, false));
    add(market, egg(260, kFlask.y - 10, 0.6));
    placeText(library, market, "MenuTutorialPrice1", 1,
              textStyle("10$", 15, kWhite, TextAlign::Center, {50, 138, 110, 160}));
    placeText(library, market, "MenuTutorialPrice3", 2,
              textStyle("20$", 15, kWhite, TextAlign::Center, {230, 138, 290, 160}));
    add(market, coin(40, 190, 11));
    library.add(market.build());

    for (bool lit : {false, true}) {
        const std::string name = lit ? "MenuTutorialFlaskLit" : "MenuTutorialFlask";
        SymbolBuilder flaskCard(name);
        add(flaskCard, card(kFlask.x, kFlask.y, lit));
        add(flaskCard, flask(kFlask.x, kFlask.y - 10, 0.6));
        placeText(library, flaskCard, name + "Price", 1,
                  textStyle("25$", 15, kWhite, TextAlign::Center, {140, 138, 200, 160}));
        library.add(flaskCard.build());
    }
}

Shapes stillScene() {
    Shapes out;
    out.push_back(Shape::roundRect(kSceneX, kSceneY, kSceneW, kSceneH, 12)
                      .linear({0, kSceneY}, {0, kSceneY + kSceneH},
                              {{0, kSkyDeep}, {1, mix(kSky, kCream, 0.4f)}})
                      .stroked(kOutline, 2));
    append(out, cloud({{60, 70, 10}, {74, 64, 13}, {90, 71, 9}}, kWhite, withAlpha(kSkyDeep, 0.5f),
                      1.5));
    append(out, cloud({{262, 58, 9}, {276, 52, 12}, {292, 59, 9}}, kWhite,
                      withAlpha(kSkyDeep, 0.5f), 1.5));
    out.push_back(
        Shape::path({moveTo(kSceneX, 186), cubicTo(100, 178, 220, 194, kSceneX + kSceneW, 182),
                     lineTo(kSceneX + kSceneW, kSceneY + kSceneH - 12),
                     cubicTo(kSceneX + kSceneW, kSceneY + kSceneH, kSceneX + kSceneW,
                             kSceneY + kSceneH, kSceneX + kSceneW - 12, kSceneY + kSceneH),
                     lineTo(kSceneX + 12, kSceneY + kSceneH),
                     cubicTo(kSceneX, kSceneY + kSceneH, kSceneX, kSceneY + kSceneH, kSceneX,
                             kSceneY + kSceneH - 12),
                     closePath()})
            .linear({0, 180}, {0, 220}, {{0, kGrass}, {1, kGrassDark}})
            .stroked(kGrassDark, 1.5));
    append(out, egg(96, 178, 0.42));
    append(out, bird(50, 176, 0.55, kRed, kRedDark, true));
    return out;
}

}  // namespace

void addTutorialArt(SymbolLibrary& library) {
    addParts(library);
    addMarketScene(library);

    SymbolBuilder b("totorial");
    b.frames(kLast);
    b.stopAt(1);
    b.gotoAndPlayAt(kLast, 2);
    add(b, panel({0, 0, 340, 270}, 20));
    add(b, stillScene());
    b.shape(Shape::roundRect(kSceneX, 228, kSceneW, 32, 10)
                .filled(mix(kCream, kPanelEdge, 0.25f))
                .stroked(kPanelEdge, 1.5));

    // The claw: at rest on the still picture, then the story.
    b.place(placed("rope", "MenuTutorialRope", 2, ropeAt(0, kRest), 1, 1));
    b.place(placed("tongs", "MenuTutorialTongs", 3, tongsAt(0, kRest), 1, 1));
    perFrame(b, "rope", "MenuTutorialRope", 2, 2, kSwingEnd,
             [](int f) { return ropeAt(swingAngle(f), kRest); });
    perFrame(b, "tongs", "MenuTutorialTongs", 3, 2, kSwingEnd,
             [](int f) { return tongsAt(swingAngle(f), kRest); });
    b.place(tweened("rope", "MenuTutorialRope", 2, ropeAt(kAim, kRest), ropeAt(kAim, kReach),
                    kSwingEnd + 1, kDropEnd));
    b.place(tweened("tongs", "MenuTutorialTongs", 3, tongsAt(kAim, kRest), tongsAt(kAim, kReach),
                    kSwingEnd + 1, kDropEnd));
    b.place(placed("rope", "MenuTutorialRope", 2, ropeAt(kAim, kReach), kDropEnd + 1, kGrabEnd));
    b.place(
        placed("shut", "MenuTutorialTongsShut", 3, tongsAt(kAim, kReach), kDropEnd + 1, kGrabEnd));
    b.place(tweened("rope", "MenuTutorialRope", 2, ropeAt(kAim, kReach), ropeAt(kAim, kRest),
                    kGrabEnd + 1, kReelEnd));
    b.place(tweened("shut", "MenuTutorialTongsShut", 3, tongsAt(kAim, kReach), tongsAt(kAim, kRest),
                    kGrabEnd + 1, kReelEnd));
    auto homeAngle = [](int f) { return kAim * std::cos((f - kReelEnd) * 0.18); };
    perFrame(b, "rope", "MenuTutorialRope", 2, kReelEnd + 1, kPopEnd,
             [&](int f) { return ropeAt(homeAngle(f), kRest); });
    perFrame(b, "tongs", "MenuTutorialTongs", 3, kReelEnd + 1, kPopEnd,
             [&](int f) { return tongsAt(homeAngle(f), kRest); });

    // The bird: waiting, struggling in the tongs, carried home.
    b.place(placed("bird", "MenuTutorialBird", 4, at(kBird.x, kBird.y), 1, kDropEnd));
    perFrame(b, "bird", "MenuTutorialBird", 4, kDropEnd + 1, kGrabEnd,
             [](int f) { return birdUnder(kAim, kReach, (f % 4 < 2) ? -10 : 10); });
    b.place(tweened("bird", "MenuTutorialBird", 4, birdUnder(kAim, kReach, 0),
                    birdUnder(kAim, kRest, 0), kGrabEnd + 1, kReelEnd));

    b.place(placed("machine", "MenuTutorialMachine", 5, at(0, 0), 1, kPopEnd));
    b.place(placed("fire", "MenuTutorialFire", 6, at(kFire.x, kFire.y), 1, kSwingEnd - 3));
    b.place(placed("fire", "MenuTutorialFire", 6, at(kFire.x, kFire.y, 1.25), kSwingEnd - 2,
                   kSwingEnd + 1));
    b.place(placed("fire", "MenuTutorialFire", 6, at(kFire.x, kFire.y), kSwingEnd + 2, kPopEnd));
    b.place(tweened("hand", "MenuTutorialHand", 20, at(kFire.x + 20, kFire.y + 40),
                    at(kFire.x + 4, kFire.y + 4), 8, kSwingEnd - 3));
    b.place(placed("hand", "MenuTutorialHand", 20, at(kFire.x + 4, kFire.y + 4), kSwingEnd - 2,
                   kSwingEnd + 4));
    b.place(tweened("tap", "MenuTutorialTapRing", 19, at(kFire.x, kFire.y, 0.8),
                    at(kFire.x, kFire.y, 1.6), kSwingEnd - 2, kSwingEnd + 4));

    // Points: the catch's +10 rises from the machine and the score goes up.
    placeText(library, b, "MenuTutorialScore0", 7,
              textStyle("0", 18, kGold, TextAlign::Right, {250, 34, 316, 56}), 1, kReelEnd);
    placeText(library, b, "MenuTutorialScore10", 7,
              textStyle("10", 18, kGold, TextAlign::Right, {250, 34, 316, 56}), kReelEnd + 1,
              kPopEnd);
    addText(library, "MenuTutorialPlus10",
            textStyle("+10", 22, kGold, TextAlign::Center, {-40, -14, 40, 14}));
    b.place(tweened("plus", "MenuTutorialPlus10", 8, at(222, 84, 0.6), at(222, 56, 1.1),
                    kReelEnd + 1, kPopEnd));

    // The market: tap the flask, it is bought and the money drops.
    b.place(placed("market", "MenuTutorialMarket", 10, at(0, 0), kPopEnd + 1, kLast));
    b.place(placed("flask", "MenuTutorialFlask", 11, at(0, 0), kPopEnd + 1, kBuyTap - 10));
    b.place(placed("flaskLit", "MenuTutorialFlaskLit", 11, at(0, 0), kBuyTap - 9, kBuyTap));
    placeText(library, b, "MenuTutorialMoney30", 12,
              textStyle("30", 17, kGold, TextAlign::Left, {56, 179, 120, 201}), kPopEnd + 1,
              kBuyTap);
    placeText(library, b, "MenuTutorialMoney5", 12,
              textStyle("5", 17, kGold, TextAlign::Left, {56, 179, 120, 201}), kBuyTap + 1, kLast);
    b.place(tweened("hand", "MenuTutorialHand", 20, at(300, 230), at(kFlask.x + 24, kFlask.y - 4),
                    kPopEnd + 3, kBuyTap - 10));
    b.place(placed("hand", "MenuTutorialHand", 20, at(kFlask.x + 24, kFlask.y - 4), kBuyTap - 9,
                   kBuyTap + 6));
    b.place(tweened("tap", "MenuTutorialTapRing", 19, at(kFlask.x, kFlask.y, 0.8),
                    at(kFlask.x, kFlask.y, 1.8), kBuyTap - 3, kBuyTap + 3));
    addText(library, "MenuTutorialMinus25",
            textStyle("-25$", 20, kRed, TextAlign::Center, {-40, -14, 40, 14}));
    b.place(tweened("minus", "MenuTutorialMinus25", 13, at(kFlask.x, kFlask.y, 0.7),
                    at(kFlask.x, kFlask.y - 40, 1.1), kBuyTap + 1, kBuyTap + 16));

    // Captions under the scene, one per step.
    const Box caption{kSceneX + 6, 228, kSceneX + kSceneW - 6, 260};
    auto say = [&](const char* symbol, const char* text, int first, int last) {
        placeText(library, b, symbol, 30,
                  textStyle(text, 17, kWoodDark, TextAlign::Center, caption, false), first, last);
    };
    say("MenuTutorialCaption0", "Catch birds, earn points!", 1, 1);
    say("MenuTutorialCaption1", "1. Tap Fire to drop the claw", 2, kDropEnd);
    say("MenuTutorialCaption2", "2. The tongs grab a bird", kDropEnd + 1, kGrabEnd);
    say("MenuTutorialCaption3", "3. Reel it in for points", kGrabEnd + 1, kPopEnd);
    say("MenuTutorialCaption4", "4. Spend points in the market", kPopEnd + 1, kLast);

    // A ribbon with the panel's title, over everything.
    SymbolBuilder ribbon("MenuTutorialRibbon");
    add(ribbon, pill({90, -16, 250, 18}, mix(kRed, kWhite, 0.2f), kRedDark, 16));
    placeText(library, ribbon, "MenuTutorialRibbonText", 1,
              textStyle("How to play", 19, kWhite, TextAlign::Center, {90, -16, 250, 16}));
    library.add(ribbon.build());
    b.place(placed("ribbon", "MenuTutorialRibbon", 40, at(0, 0)));
    library.add(b.build());
}

}  // namespace bc::art::screens
