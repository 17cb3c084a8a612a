// The how-to-play animation beside the menu's How to play button. Frame 1 is its still
// picture; frames 2.. show a swing, a shot, a catch reeled in for points and a purchase in
// the market, then it loops from frame 2.
#include <cmath>
#include <utility>

#include "art/menu_tutorial_parts.h"
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

using namespace tutorial;

// The story, in frames.
constexpr int kSwingEnd = 20;  // the rope swings out to the right and Fire is tapped
constexpr int kDropEnd = 36;   // the tongs go down to the bird
constexpr int kGrabEnd = 52;   // the tongs shut on it and it struggles
constexpr int kReelEnd = 84;   // the rope reels the bird home
constexpr int kPopEnd = 100;   // its points pop up
constexpr int kBuyTap = 124;   // in the market, the flask is tapped
constexpr int kLast = 150;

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

// The rope settling back to rest after the catch is home.
double homeAngle(int frame) { return kAim * std::cos((frame - kReelEnd) * 0.18); }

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

void perFrame(SymbolBuilder& b, const char* name, const char* symbol, int depth, int first,
              int last, Transform (*where)(int)) {
    for (int f = first; f <= last; ++f) {
        place(b, name, symbol, depth, where(f), f, f);
    }
}

}  // namespace

void addTutorialArt(SymbolLibrary& library) {
    addTutorialParts(library);

    SymbolBuilder b("totorial");
    b.frames(kLast);
    b.stopAt(1);
    b.gotoAndPlayAt(kLast, 2);
    Shapes look = panel({0, 0, 340, 270}, 20);
    append(look, tutorialScene());
    roundRect(look, kSceneX, 228, kSceneW, 32, 10)
        .filled(mix(kCream, kPanelEdge, 0.25f))
        .stroked(kPanelEdge, 1.5);
    add(b, std::move(look));

    // The claw: at rest on the still picture, then the story.
    place(b, "rope", "MenuTutorialRope", 2, ropeAt(0, kRest), 1, 1);
    place(b, "tongs", "MenuTutorialTongs", 3, tongsAt(0, kRest), 1, 1);
    perFrame(b, "rope", "MenuTutorialRope", 2, 2, kSwingEnd,
             [](int f) { return ropeAt(swingAngle(f), kRest); });
    perFrame(b, "tongs", "MenuTutorialTongs", 3, 2, kSwingEnd,
             [](int f) { return tongsAt(swingAngle(f), kRest); });
    tween(b, "rope", "MenuTutorialRope", 2, ropeAt(kAim, kRest), ropeAt(kAim, kReach),
          kSwingEnd + 1, kDropEnd);
    tween(b, "tongs", "MenuTutorialTongs", 3, tongsAt(kAim, kRest), tongsAt(kAim, kReach),
          kSwingEnd + 1, kDropEnd);
    place(b, "rope", "MenuTutorialRope", 2, ropeAt(kAim, kReach), kDropEnd + 1, kGrabEnd);
    place(b, "shut", "MenuTutorialTongsShut", 3, tongsAt(kAim, kReach), kDropEnd + 1, kGrabEnd);
    tween(b, "rope", "MenuTutorialRope", 2, ropeAt(kAim, kReach), ropeAt(kAim, kRest), kGrabEnd + 1,
          kReelEnd);
    tween(b, "shut", "MenuTutorialTongsShut", 3, tongsAt(kAim, kReach), tongsAt(kAim, kRest),
          kGrabEnd + 1, kReelEnd);
    perFrame(b, "rope", "MenuTutorialRope", 2, kReelEnd + 1, kPopEnd,
             [](int f) { return ropeAt(homeAngle(f), kRest); });
    perFrame(b, "tongs", "MenuTutorialTongs", 3, kReelEnd + 1, kPopEnd,
             [](int f) { return tongsAt(homeAngle(f), kRest); });

    // The bird: waiting, struggling in the tongs, carried home.
    place(b, "bird", "MenuTutorialBird", 4, at(kBird.x, kBird.y), 1, kDropEnd);
    perFrame(b, "bird", "MenuTutorialBird", 4, kDropEnd + 1, kGrabEnd,
             [](int f) { return birdUnder(kAim, kReach, (f % 4 < 2) ? -10 : 10); });
    tween(b, "bird", "MenuTutorialBird", 4, birdUnder(kAim, kReach, 0), birdUnder(kAim, kRest, 0),
          kGrabEnd + 1, kReelEnd);

    place(b, {{"machine", "MenuTutorialMachine", 5, 0, 0, 1, kPopEnd},
              {"fire", "MenuTutorialFire", 6, kFire.x, kFire.y, 1, kSwingEnd - 3}});
    place(b, "fire", "MenuTutorialFire", 6, at(kFire.x, kFire.y, 1.25), kSwingEnd - 2,
          kSwingEnd + 1);
    place(b, "fire", "MenuTutorialFire", 6, at(kFire.x, kFire.y), kSwingEnd + 2, kPopEnd);
    tween(b, "hand", "MenuTutorialHand", 20, at(kFire.x + 20, kFire.y + 40),
          at(kFire.x + 4, kFire.y + 4), 8, kSwingEnd - 3);
    place(b, "hand", "MenuTutorialHand", 20, at(kFire.x + 4, kFire.y + 4), kSwingEnd - 2,
          kSwingEnd + 4);
    tween(b, "tap", "MenuTutorialTapRing", 19, at(kFire.x, kFire.y, 0.8), at(kFire.x, kFire.y, 1.6),
          kSwingEnd - 2, kSwingEnd + 4);

    // Points: the catch's +10 rises from the machine and the score goes up.
    placeText(library, b, "MenuTutorialScore0", 7,
              Words("0", 18, kGold, TextAlign::Right, {250, 34, 316, 56}), 1, kReelEnd);
    placeText(library, b, "MenuTutorialScore10", 7,
              Words("10", 18, kGold, TextAlign::Right, {250, 34, 316, 56}), kReelEnd + 1, kPopEnd);
    addText(library, "MenuTutorialPlus10",
            Words("+10", 22, kGold, TextAlign::Center, {-40, -14, 40, 14}));
    tween(b, "plus", "MenuTutorialPlus10", 8, at(222, 84, 0.6), at(222, 56, 1.1), kReelEnd + 1,
          kPopEnd);

    // The market: tap the flask, it is bought and the money drops.
    place(b, {{"market", "MenuTutorialMarket", 10, 0, 0, kPopEnd + 1, kLast},
              {"flask", "MenuTutorialFlask", 11, 0, 0, kPopEnd + 1, kBuyTap - 10},
              {"flaskLit", "MenuTutorialFlaskLit", 11, 0, 0, kBuyTap - 9, kBuyTap}});
    placeText(library, b, "MenuTutorialMoney30", 12,
              Words("30", 17, kGold, TextAlign::Left, {56, 179, 120, 201}), kPopEnd + 1, kBuyTap);
    placeText(library, b, "MenuTutorialMoney5", 12,
              Words("5", 17, kGold, TextAlign::Left, {56, 179, 120, 201}), kBuyTap + 1, kLast);
    tween(b, "hand", "MenuTutorialHand", 20, at(300, 230), at(kFlask.x + 24, kFlask.y - 4),
          kPopEnd + 3, kBuyTap - 10);
    place(b, "hand", "MenuTutorialHand", 20, at(kFlask.x + 24, kFlask.y - 4), kBuyTap - 9,
          kBuyTap + 6);
    tween(b, "tap", "MenuTutorialTapRing", 19, at(kFlask.x, kFlask.y, 0.8),
          at(kFlask.x, kFlask.y, 1.8), kBuyTap - 3, kBuyTap + 3);
    addText(library, "MenuTutorialMinus25",
            Words("-25$", 20, kRed, TextAlign::Center, {-40, -14, 40, 14}));
    tween(b, "minus", "MenuTutorialMinus25", 13, at(kFlask.x, kFlask.y, 0.7),
          at(kFlask.x, kFlask.y - 40, 1.1), kBuyTap + 1, kBuyTap + 16);

    // Captions under the scene, one per step.
    const Box caption{kSceneX + 6, 228, kSceneX + kSceneW - 6, 260};
    struct Caption {
        const char* symbol;
        const char* text;
        int first, last;
    };
    static constexpr Caption captions[] = {
        {"MenuTutorialCaption0", "Catch birds, earn points!", 1, 1},
        {"MenuTutorialCaption1", "1. Tap Fire to drop the claw", 2, kDropEnd},
        {"MenuTutorialCaption2", "2. The tongs grab a bird", kDropEnd + 1, kGrabEnd},
        {"MenuTutorialCaption3", "3. Reel it in for points", kGrabEnd + 1, kPopEnd},
        {"MenuTutorialCaption4", "4. Spend points in the market", kPopEnd + 1, kLast},
    };
    for (const Caption& c : captions) {
        placeText(library, b, c.symbol, 30,
                  Words(c.text, 17, kWoodDark, TextAlign::Center, caption, false), c.first, c.last);
    }

    // A ribbon with the panel's title, over everything.
    SymbolBuilder ribbon("MenuTutorialRibbon");
    add(ribbon, pill({90, -16, 250, 18}, mix(kRed, kWhite, 0.2f), kRedDark, 16));
    placeText(library, ribbon, "MenuTutorialRibbonText", 1,
              Words("How to play", 19, kWhite, TextAlign::Center, {90, -16, 250, 16}));
    addSymbol(library, ribbon);
    place(b, "ribbon", "MenuTutorialRibbon", 40);
    addSymbol(library, b);
}

}  // namespace bc::art::screens
