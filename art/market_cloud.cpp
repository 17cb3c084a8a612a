// The market's description cloud `debesis` (a description per good and the not-enough-money
// shake) and the purchase cue `GoldSound` (coins spring from the money).
#include <string>
#include <utility>

#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Builds the two animated clips that the market screens place by name. debesis has one stopped,
// labelled frame per description, followed by a shaking refusal that returns to frame 1 by itself.
// GoldSound rests on frame 1 and, once sent on, throws coins and sparks before it returns. Both
// are put together from small drawings and texts registered under their own names, and the frame
// constants tie the description table to the refusal that follows it.
constexpr int kNoMoney = 7;       // first frame of the not-enough-money cue
constexpr int kCloudFrames = 30;  // its last frame returns to the resting look
constexpr int kGoldFrames = 10;

// The shadow, the calm cloud and the cross one are all made from this list, so their outlines
// match when one replaces another.
constexpr Puff kPuffs[] = {
    {-160, 4, 42},
    {-98, -24, 46},
    {-24, -30, 48},
    {54, -28, 48},
    {126, -16, 44},
    {168, 12, 38},
    {112, 30, 40},
    {36, 34, 42},
    {-44, 34, 42},
    {-116, 30, 40},
    // Inner puffs close the gaps between the outer ones.
    {-4, 10, 36},
    {74, 10, 34},
    {-110, 6, 34},
};

void addClouds(SymbolLibrary& library) {
    const Shapes shadow = moved(cloud(kPuffs, kShade, withAlpha(kInk, 0), 0), 4, 8);
    Shapes calm = shadow;
    append(calm, cloud(kPuffs, kWhite, kSkyDeep, 4));
    addDrawing(library, "MarketCloud", std::move(calm));

    // Starts from the plain shadow again, because calm already has the white cloud on top.
    Shapes cross = shadow;
    append(cross, cloud(kPuffs, mix(kRed, kWhite, 0.78f), kRedDark, 4));
    append(cross, coin(-160, -4, 20));
    // The stroke is centred on the coin at (-160, -4), running 16 units either way to strike it
    // out.
    line(cross, {{-176, -20}, {-144, 12}}).stroked(kRedDark, 5);
    addDrawing(library, "MarketCloudCross", std::move(cross));
}

struct Description {
    // Serves as the frame label and as the ending of the two text symbols' names, so it must be
    // unique.
    const char* label;
    const char* title;
    const char* body;
};

// The order sets the frames: defoult is 1, pasaga 2, and so on to zerkles at 6. A seventh row
// would land on kNoMoney, so that constant has to move when rows are added.
const Description kDescriptions[] = {
    {"defoult", "Market",
     "Point at a good to see what it does.\nSpending points makes goals harder!"},
    {"pasaga", "Lucky horseshoe", "Mystery boxes give better rewards\nin the next level."},
    {"kolba", "Strength flask", "Your catches reel in twice as fast\nin the next level."},
    {"kiausis", "Golden egg", "Eggs score double points\nin the next level."},
    {"sienas", "Hay", "It's just hay.\nIt does nothing at all in play."},
    {"zerkles", "Scissors", "Cut the rope to drop a slow catch.\nYou can own up to 5 pairs."},
};

// Registers a title and a body and shows both on one frame only, at depths 2 and 3 over the cloud
// at 1. For kolba the names become MarketCloudTitle_kolba and MarketCloudBody_kolba.
void say(SymbolLibrary& library, SymbolBuilder& b, const std::string& key, const char* title,
         const char* body, int frame) {
    placeText(library, b, ("MarketCloudTitle_" + key).c_str(), 2,
              Words(title, 24, kBlueDark, TextAlign::Center, {-190, -56, 190, -26}, false), frame,
              frame);
    placeText(library, b, ("MarketCloudBody_" + key).c_str(), 3,
              Words(body, 17, kInk, TextAlign::Center, {-196, -24, 196, 38}, false), frame, frame);
}

void addDescriptionCloud(SymbolLibrary& library) {
    addClouds(library);
    SymbolBuilder b("debesis");
    b.frames(kCloudFrames);
    int frame = 1;
    for (const Description& d : kDescriptions) {
        b.label(frame, d.label);
        // Without a stop on each frame the clip would run on through the other descriptions.
        b.stopAt(frame);
        say(library, b, d.label, d.title, d.body, frame);
        ++frame;
    }
    // Ends just before the refusal, where the cross cloud takes over the same depth.
    place(b, "cloud", "MarketCloud", 1, at(0, 0), 1, kNoMoney - 1);

    b.label(kNoMoney, "NoMany");
    b.sound(kNoMoney, "nomoney");
    // The loops below stop at frame 29, since frame 30 serves only for the return.
    b.gotoAndStopAt(kCloudFrames, 1);
    // A shake that settles, then a moment to read it.
    static constexpr double shake[] = {0, -12, 12, -10, 10, -7, 7, -4, 4, -2, 2};
    for (int f = kNoMoney; f < kCloudFrames; ++f) {
        const int i = f - kNoMoney;
        // The test also keeps i inside the array, as the cue is longer than the shake.
        const double dx = i < 11 ? shake[i] : 0;
        place(b, "cross", "MarketCloudCross", 1, at(dx, 0), f, f);
    }
    // The box starts at x -132, right of the struck-out coin, whose edge is at -140.
    addText(library, "MarketNoMoneyTitle",
            Words("Not enough money!", 28, kRed, TextAlign::Center, {-132, -40, 200, -4}));
    addText(library, "MarketNoMoneyBody",
            Words("Catch more birds to afford it.", 17, kRedDark, TextAlign::Center,
                  {-132, 0, 200, 30}, false));
    for (int f = kNoMoney; f < kCloudFrames; ++f) {
        const int i = f - kNoMoney;
        // The same offset as the cloud's on each frame, so the words shake with it.
        const double dx = i < 11 ? shake[i] : 0;
        place(b, "noMoney", "MarketNoMoneyTitle", 2, at(dx, 0), f, f);
        place(b, "noMoneyBody", "MarketNoMoneyBody", 3, at(dx, 0), f, f);
    }
    addSymbol(library, b);
}

void addGoldSound(SymbolLibrary& library) {
    addDrawing(library, "MarketCoin", coin(0, 0, 11));
    addDrawing(library, "MarketSparkle", star(0, 0, 7, 3, kWhite));

    SymbolBuilder b("GoldSound");
    b.frames(kGoldFrames);
    b.stopAt(1);
    b.sound(2, "gold");
    b.gotoAndStopAt(kGoldFrames, 1);
    // The movement ends on frame 9, which leaves frame 10 for the return to rest.
    const int last = kGoldFrames - 1;
    // The three coins leave one point together and spread left, up and right while growing.
    tween(b, "coin1", "MarketCoin", 1, at(0, 0, 0.6), at(-34, -52, 1.1), 2, last);
    tween(b, "coin2", "MarketCoin", 2, at(0, 0, 0.6), at(4, -70, 1.2), 2, last);
    tween(b, "coin3", "MarketCoin", 3, at(0, 0, 0.6), at(38, -48, 1.0), 2, last);
    // Where each spark ends. It starts at 0.3 of that distance, so (-44, -20) begins at (-13.2,
    // -6).
    static constexpr Point sparks[] = {{-44, -20}, {44, -24}, {-20, -60}, {26, -66}};
    int depth = 4;
    for (const Point& p : sparks) {
        // The depth also gives the name: depths 4 to 7 become spark1 to spark4. Sparks start a
        // frame after the coins and lie over them.
        tween(b, ("spark" + std::to_string(depth - 3)).c_str(), "MarketSparkle", depth,
              at(p.x * 0.3, p.y * 0.3, 0.5, 0), at(p.x, p.y, 1.2, 90), 3, last);
        ++depth;
    }
    addSymbol(library, b);
}

}  // namespace

void addCloudArt(SymbolLibrary& library) {
    addDescriptionCloud(library);
    addGoldSound(library);
}

}  // namespace bc::art::screens
