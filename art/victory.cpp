// The victory board after level 12: a sunburst, the board dropping in with a bounce, stars
// popping over the trophy, the final points and the Again / More games panel rising.
#include <cmath>
#include <string>

#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// The clip's length and the frame it stops on. The resting placements run up to it, and the star
// timings in addVictoryArt have to fit inside it.
constexpr int kFrames = 36;
// The board's centre at rest. Its y must match the last key of kDrop, because the rays and the
// stars are laid out around this point and do not follow the fall.
constexpr Point kBoard{400, 196};

// Frames must rise strictly from key to key, since fallWithBoard divides by their difference.
struct Key {
    int frame;
    double y;
};
// The board's fall: from above the stage, past its place, back up a little, settled.
const Key kDrop[] = {{1, -190}, {11, 214}, {15, 188}, {19, 200}, {22, 196}};

Shapes sunburst() {
    Shapes out;
    rect(out, 0, 0, 800, 480)
        .radial(kBoard, 520, {{0, mix(kGold, kWhite, 0.5f)}, {0.45, kGold}, {1, kGoldDark}});
    // Sixteen rays start 22.5 degrees apart and are 11 wide, leaving gaps of 11.5. Their reach of
    // 700 exceeds the distance to the farthest corner, about 491, so the outer ends stay off the
    // stage.
    for (int i = 0; i < 16; ++i) {
        const double a0 = radians(i * 22.5), a1 = radians(i * 22.5 + 11);
        polygon(out, {kBoard,
                      {kBoard.x + 700 * std::cos(a0), kBoard.y + 700 * std::sin(a0)},
                      {kBoard.x + 700 * std::cos(a1), kBoard.y + 700 * std::sin(a1)}})
            .filled(kWhite, 0.18f);
    }
    // Confetti.
    static constexpr Color colours[] = {kRed, kBlue, kGreen, kWhite, kSkyDeep};
    for (int i = 0; i < 28; ++i) {
        // Fixed steps wrapped by fmod scatter the pieces without random numbers, so every run
        // draws the same picture. Piece 0 lies at (37, 23), and piece 5 at (902 mod 800, 508 mod
        // 470) = (102, 38).
        const double x = std::fmod(i * 173.0 + 37, 800);
        const double y = std::fmod(i * 97.0 + 23, 470);
        const double a = radians(i * 41.0);
        const double dx = 7 * std::cos(a), dy = 7 * std::sin(a);
        line(out, {{x - dx, y - dy}, {x + dx, y + dy}}).stroked(colours[i % 5], 5);
    }
    append(out, bird(88, 420, 1.3, kRed, kRedDark, true));
    append(out, bird(712, 420, 1.3, kBlue, kBlueDark, false));
    return out;
}

Shapes trophy(double cx, double cy) {
    Shapes out;
    const std::vector<GradientStop> gold = {
        {0, mix(kGold, kWhite, 0.55f)}, {0.5, kGold}, {1, kGoldDark}};
    // Each handle is stroked twice, 9 wide and then 5 wide on top, which leaves a 2 wide outline
    // on either side. The cup is drawn afterwards and hides the inner part of both.
    for (double side : kSides) {
        ellipse(out, cx + side * 40, cy - 22, 17, 20).stroked(kOutline, 9);
        ellipse(out, cx + side * 40, cy - 22, 17, 20).stroked(kGoldDark, 5);
    }
    path(out, {moveTo(cx - 46, cy - 52), lineTo(cx + 46, cy - 52),
               cubicTo(cx + 46, cy - 2, cx + 26, cy + 14, cx, cy + 16),
               cubicTo(cx - 26, cy + 14, cx - 46, cy - 2, cx - 46, cy - 52), closePath()})
        .linear({cx - 46, 0}, {cx + 46, 0}, gold)
        .stroked(kOutline, 3);
    ellipse(out, cx - 22, cy - 26, 7, 18).filled(kWhite, 0.45f);
    rect(out, cx - 8, cy + 14, 16, 18)
        .linear({cx - 8, 0}, {cx + 8, 0}, gold)
        .stroked(kOutline, 2.5);
    roundRect(out, cx - 34, cy + 30, 68, 18, 5).filled(kWood).stroked(kOutline, 2.5);
    rect(out, cx - 18, cy + 35, 36, 8).filled(kGold).stroked(kGoldDark, 1);
    append(out, star(cx, cy - 24, 14, 6, kWhite));
    return out;
}

void addBoard(SymbolLibrary& library) {
    SymbolBuilder board("PergaleBoard");
    // The box is centred on the origin, so placing the board at kBoard puts its middle there.
    add(board, panel({-230, -150, 230, 150}, 30));
    add(board, trophy(0, -20));
    placeText(library, board, "PergaleSubtitle", 1,
              Words("You cleared all twelve levels!", 22, kWoodDark, TextAlign::Center,
                    {-210, 34, 210, 62}, false));
    placeText(library, board, "PergalePointsCaption", 2,
              Words("Final points", 17, kWood, TextAlign::Center, {-210, 64, 210, 84}, false));
    SymbolBuilder ribbon("PergaleRibbon");
    add(ribbon, pill({-150, -176, 150, -124}, mix(kRed, kWhite, 0.2f), kRedDark, 24));
    placeText(library, ribbon, "PergaleTitle", 1,
              Words("Victory!", 38, kGold, TextAlign::Center, {-150, -178, 150, -124}));
    addSymbol(library, ribbon);
    place(board, "ribbon", "PergaleRibbon", 3);
    addSymbol(library, board);

    // The points are not a child of the board: addVictoryArt places them on the top clip as
    // "taska", and fallWithBoard keeps the two in step.
    addText(library, "PergalePoints",
            Words("0", 44, kGold, TextAlign::Center, {-200, -28, 200, 28}));

    addDrawing(library, "PergaleStar", star(0, 0, 22, 9, kGold));
}

void addPanel(SymbolLibrary& library) {
    addButton(library, "PergaleAgain", "Again", {-100, -28, 100, 28}, mix(kGreen, kWhite, 0.3f),
              kGreenDark, 26);
    addButton(library, "PergaleMoreGames", "More games", {-100, -28, 100, 28},
              mix(kBlue, kWhite, 0.3f), kBlueDark, 22);
    SymbolBuilder panelClip("PergalePanel");
    // Each button reaches 100 either side of its centre, so centres at -118 and 118 leave a gap of
    // 36 between them.
    place(panelClip, "Again", "PergaleAgain", 1, at(-118, 0));
    place(panelClip, "MoreGames", "PergaleMoreGames", 2, at(118, 0));
    addSymbol(library, panelClip);
}

// Places `name` so that it falls with the board, offset from the board's centre: one tween
// per stretch between two keys, each ending a frame short of the next key, then at rest.
void fallWithBoard(SymbolBuilder& b, const char* name, const char* symbol, int depth, double dy) {
    const int keys = sizeof(kDrop) / sizeof(kDrop[0]);
    for (int i = 0; i + 1 < keys; ++i) {
        const Key& from = kDrop[i];
        const Key& to = kDrop[i + 1];
        const int last = to.frame - 1;
        // The target is where a straight line between the keys would be one frame early. From -190
        // at frame 1 to 214 at frame 11 that is -190 + 404 * 9 / 10 = 173.6 at frame 10, and the
        // next stretch opens at 214. Aiming at 214 itself would hold the board still for a frame.
        const double endY =
            from.y + (to.y - from.y) * (last - from.frame) / (to.frame - from.frame);
        tween(b, name, symbol, depth, at(kBoard.x, from.y + dy), at(kBoard.x, endY + dy),
              from.frame, last);
    }
    const Key& rest = kDrop[keys - 1];
    place(b, name, symbol, depth, at(kBoard.x, rest.y + dy), rest.frame, kFrames);
}

}  // namespace

void addVictoryArt(SymbolLibrary& library) {
    addBoard(library);
    addPanel(library);

    SymbolBuilder b("pergale");
    b.frames(kFrames);
    b.stopAt(kFrames);
    // The count runs over frames 12 to 34: it starts just after the board's lowest point at frame
    // 11 and ends before the clip stops.
    b.motion(countUp(12, kFrames - 2));
    b.sound(1, "win");
    add(b, sunburst());
    fallWithBoard(b, "board", "PergaleBoard", 1, 0);
    // The same keys with an offset of 112 bring the points to rest at 196 + 112 = 308.
    fallWithBoard(b, "taska", "PergalePoints", 2, 112);
    // Three stars pop over the trophy, one after another.
    static constexpr double starX[] = {-64, 0, 64};
    static constexpr double starY[] = {-92, -102, -92};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "star" + std::to_string(i + 1);
        // The stars start at frames 20, 24 and 28. Each uses three adjoining ranges under one name
        // and depth, for the first 20..23, 24..26 and 27..36. The third comes to rest at frame 35,
        // so a fourth at this pace would not fit.
        const int f0 = 20 + i * 4;
        const Point p{kBoard.x + starX[i], kBoard.y + starY[i]};
        tween(b, name.c_str(), "PergaleStar", 3 + i, at(p.x, p.y, 0.1, -60), at(p.x, p.y, 1.3, 0),
              f0, f0 + 3);
        tween(b, name.c_str(), "PergaleStar", 3 + i, at(p.x, p.y, 1.3, 0), at(p.x, p.y, 1.0, 0),
              f0 + 4, f0 + 6);
        place(b, name.c_str(), "PergaleStar", 3 + i, at(p.x, p.y, 1.0, 0), f0 + 7, kFrames);
    }
    // The panel starts below the 480 high stage and arrives on frame 24; the placement after it
    // takes over at 25, so the ranges do not overlap.
    tween(b, "asd", "PergalePanel", 10, at(kBoard.x, 560), at(kBoard.x, 414), 2, 24);
    place(b, "asd", "PergalePanel", 10, at(kBoard.x, 414), 25, kFrames);
    addSymbol(library, b);
}

}  // namespace bc::art::screens
