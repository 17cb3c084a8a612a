// The level's boards: the goal banner that opens a level, "Level complete!", the game-over
// board, the final board of the last level, and their Again / More-games panels.
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "art/level_draw.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

constexpr double kCx = 400;

// A keyframed run of one child: same name and symbol, so it keeps its state.
struct Key {
    int frame;
    Transform t;
};

void keyframes(SymbolBuilder& b, const char* name, const char* symbol, int depth,
               std::span<const Key> keys, int last) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        int first = keys[i].frame;
        int end = i + 1 < keys.size() ? keys[i + 1].frame - 1 : last;
        if (i + 1 < keys.size())
            tween(b, name, symbol, depth, keys[i].t, keys[i + 1].t, first, end);
        else
            place(b, name, symbol, depth, keys[i].t, first, end);
    }
}

void ribbon(Shapes& s, double w, double h, const Color& face, const Color& dark) {
    const double x = w / 2, y = h / 2, tail = 26;
    for (double side : kSides) {
        double inner = side * (x - 10), outer = side * (x + tail);
        ink(polygon(s, {{inner, -y + 10},
                        {outer, -y + 10},
                        {outer - side * 12, 10},
                        {outer, y + 10},
                        {inner, y + 10}}),
            dark, 2.5);
    }
    roundRect(s, -x + 3, -y + 6, w, h, 10).filled(kShade);
    inkV(roundRect(s, -x, -y, w, h, 10), lighter(face, 0.2f), face, -y, y, 3);
    roundRect(s, -x + 8, -y + 5, w - 16, h * 0.32, 6).filled(kWhite, 0.35f);
}

void card(Shapes& s, double w, double h) {
    const double x = w / 2, y = h / 2;
    roundRect(s, -x + 4, -y + 8, w, h, 22).filled(kShade);
    inkV(roundRect(s, -x, -y, w, h, 22), kPanel, rgb(0xf1d39a), -y, y, 4);
    roundRect(s, -x + 10, -y + 10, w - 20, h - 20, 14).stroked(kPanelEdge, 0.55f, 2);
}

// Fades the field in over the first frames of a board, then holds.
void dimFrom(SymbolBuilder& b, int first, int steps, float to, int last) {
    for (int i = 0; i <= steps; ++i) {
        const float alpha = i < steps ? to * float(i + 1) / float(steps) : to;
        Shapes dim;
        rect(dim, 0, 0, 800, 480).filled(kInk, alpha);
        add(b, std::move(dim), first + i, i < steps ? first + i : last);
    }
}

void addGoalBanner(SymbolLibrary& lib) {
    SymbolBuilder art("GoalBannerArt");
    Shapes s;
    ribbon(s, 300, 96, kBlue, kBlueDark);
    sparkle(s, -118, -30, 9, kGold);
    sparkle(s, 120, 28, 8, kGold);
    add(art, std::move(s));
    place(art, "caption", "GoalBannerCaption", 1);
    addSymbol(lib, art);
    addText(lib, "GoalBannerCaption", "Reach the goal!", 17, kCream, TextAlign::Center,
            {-140, -44, 140, -18});
    addText(lib, "GoalBannerText", "0", 40, kGold, TextAlign::Center, {-140, -16, 140, 40});

    // Drops in, holds, rises away; frame 44, where it rests for the level, is empty.
    SymbolBuilder b("tutorialascopy");
    b.frames(44);
    const Key keys[]{{1, at(kCx, -80)},  {7, at(kCx, 196)},  {9, at(kCx, 184)}, {11, at(kCx, 190)},
                     {34, at(kCx, 190)}, {36, at(kCx, 200)}, {43, at(kCx, -90)}};
    keyframes(b, "banner", "GoalBannerArt", 1, keys, 43);
    keyframes(b, "GoalBe", "GoalBannerText", 2, keys, 43);
    addSymbol(lib, b);
}

// Star i of three (the middle one bigger and higher), lit or not, about its own centre.
Shapes starShapes(int i, bool lit) {
    const double r = i == 1 ? 30 : 24;
    const Color c = lit ? kGold : withAlpha(kMetalDark, 0.5f);
    Shapes s;
    polygon(s, starPoints(0, 3, r, r * 0.48)).filled(kShade);
    ink(polygon(s, starPoints(0, 0, r, r * 0.48)), c, 3);
    if (lit) polygon(s, starPoints(-r * 0.1, -r * 0.15, r * 0.4, r * 0.2)).filled(kWhite, 0.6f);
    return s;
}

// The stars of the level-complete board: each rests unlit on frame 1; one the level
// earned is played from frame 2 and lights up in its turn, after the row has arrived,
// with a pop and a burst of sparkles.
constexpr int kStarSpread = 70;
constexpr int kStarPop = 8;

void addStars(SymbolLibrary& lib) {
    SymbolBuilder row("MadeItStars");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "MadeItStar" + std::to_string(i + 1);
        const int lit = 20 + 6 * i;  // the frame it lights on
        const int last = lit + kStarPop;
        SymbolBuilder star(name);
        star.frames(last).stopAt(1).stopAt(last);
        add(star, starShapes(i, false), 1, lit - 1);
        add(star, starShapes(i, true), lit, last);
        for (int k = 0; k < 6; ++k) {
            const double a = radians(k * 60.0 + 30);
            for (int f = lit; f < lit + 5; ++f) {
                const double d = 30 + (f - lit) * 7;
                add(star, sparkle(d * std::cos(a), d * std::sin(a), 7 - (f - lit), kWhite), f, f);
            }
        }
        DrawMotion pop;
        pop.clock = DrawMotion::Clock::Timeline;
        pop.wave = DrawMotion::Wave::Hop;
        pop.first = lit;
        pop.last = lit + 25;  // the hop is the first fifth: an overshoot as it lights
        pop.growX = pop.growY = 0.6;
        star.motion(pop);
        addSymbol(lib, star);
        place(row, "", name, i + 1, at((i - 1) * kStarSpread, i == 1 ? -10 : 0));
    }
    addSymbol(lib, row);
}

// Confetti over the field while the board shows: 28 pieces, each falling at a speed of its
// own and turning as it falls, back at the top once it has fallen out at the bottom. A piece
// is a child that moves in a straight line between its first and last frame on each way
// down, so the library holds five pieces (one a colour), not a drawing of every frame.
void addConfetti(SymbolLibrary& lib, SymbolBuilder& board, int first, int last) {
    static constexpr Color colors[] = {kRed, kGold, kBlue, kGreen, rgb(0xff7ad0)};
    static constexpr const char* names[] = {"Confetto1", "Confetto2", "Confetto3", "Confetto4",
                                            "Confetto5"};
    for (int c = 0; c < 5; ++c) {
        SymbolBuilder piece(names[c]);
        Shapes s;
        rect(s, -4, -2, 8, 4).filled(colors[c]);
        add(piece, std::move(s));
        addSymbol(lib, piece);
    }
    for (int i = 0; i < 28; ++i) {
        const double x = std::fmod(30 + i * 113.7, 800);
        auto y = [&](int f) { return std::fmod(-40 + i * 37.0 + f * (6 + i % 4), 560) - 40; };
        auto pose = [&](int f) { return at(x, y(f), f * 25.0 + i * 40); };
        const char* piece = names[i % 5];
        for (int from = first; from <= last;) {
            int to = from;
            while (to < last && y(to + 1) > y(to)) ++to;
            if (to > from)
                tween(board, "", piece, i + 1, pose(from), pose(to), from, to);
            else
                place(board, "", piece, i + 1, pose(from), from, to);
            from = to + 1;
        }
    }
}

void addLevelComplete(SymbolLibrary& lib) {
    SymbolBuilder art("MadeItArt");
    Shapes s;
    ribbon(s, 360, 84, kGreen, kGreenDark);
    add(art, std::move(s));
    place(art, "title", "MadeItTitle", 1);
    addSymbol(lib, art);
    addText(lib, "MadeItTitle", "Level complete!", 34, kWhite, TextAlign::Center,
            {-170, -30, 170, 30});

    addStars(lib);

    // Frame 1 rests and draws nothing; `grok` starts the show.
    SymbolBuilder b("tutorialascopy2");
    b.frames(65).label(2, "grok");
    dimFrom(b, 2, 6, 0.35f, 65);
    addConfetti(lib, b, 2, 65);  // depths 1 to 28, under the ribbon and the stars
    const Key ribbonKeys[]{
        {2, at(kCx, 210, 0, 0.2, 0.2)}, {8, at(kCx, 210, 0, 1.12, 1.12)}, {11, at(kCx, 210)}};
    keyframes(b, "ribbon", "MadeItArt", 29, ribbonKeys, 65);
    const Key starKeys[]{{2, at(kCx, 300, 0, 0.01, 0.01)},
                         {12, at(kCx, 300, 0, 0.01, 0.01)},
                         {18, at(kCx, 300, -10, 1.2, 1.2)},
                         {22, at(kCx, 300)}};
    keyframes(b, "stars", "MadeItStars", 30, starKeys, 65);
    addSymbol(lib, b);
}

void smallButton(Shapes& s, double w, double h, const Color& light, const Color& dark) {
    const double x = w / 2, y = h / 2;
    roundRect(s, -x + 2, -y + 4, w, h, h / 2).filled(kShade);
    inkV(roundRect(s, -x, -y, w, h, h / 2), lighter(light, 0.2f), dark, -y, y, 3);
    roundRect(s, -x + 8, -y + 4, w - 16, h * 0.32, h * 0.16).filled(kWhite, 0.4f);
}

void addButton(SymbolLibrary& lib, const char* name, const char* caption, const char* text,
               const Color& light, const Color& dark) {
    SymbolBuilder b(name, SymbolKind::Button);
    Shapes s;
    smallButton(s, 150, 46, light, dark);
    add(b, std::move(s));
    place(b, "caption", caption, 1);
    addSymbol(lib, b);
    addText(lib, caption, text, 19, kWhite, TextAlign::Center, {-70, -18, 70, 18});
}

// The Again / More-games panel; both names share one look.
void addPanels(SymbolLibrary& lib) {
    addButton(lib, "BoardAgain", "BoardAgainCaption", "Again", kGreen, kGreenDark);
    addButton(lib, "BoardMoreGames", "BoardMoreGamesCaption", "More games", kBlue, kBlueDark);
    addText(lib, "BoardPointsCaption", "Your points", 16, rgb(0x8a5a22), TextAlign::Center,
            {-130, -58, 130, -38}, false);
    addText(lib, "BoardPoints", "0", 44, kGold, TextAlign::Center, {-130, -40, 130, 14});
    // The game-over panel shows the points; on the final board the board itself does, so
    // the panel keeps its field out of sight.
    for (const bool shows : {true, false}) {
        SymbolBuilder b(shows ? "Symbol2" : "Symbol2copydddd");
        if (shows) place(b, "caption", "BoardPointsCaption", 1);
        Placement points = placement("taska", "BoardPoints", 2, at(0, 0));
        points.visible = shows;
        b.place(std::move(points));
        place(b, "Again", "BoardAgain", 3, at(-84, 50));
        place(b, "MoreGames", "BoardMoreGames", 4, at(84, 50));
        addSymbol(lib, b);
    }
}

// A board that drops in over a dimmed field: frame 1 empty, the card from frame 2, the
// panel `asd` on it from frame 2 too; it rests on its last frame.
struct DropBoard {
    const char* name;
    const char* cardArt;
    const char* titleSymbol;
    const char* panel;
    const char* title;
    Color face, dark;
    bool ownPoints;
};

void addDropBoard(SymbolLibrary& lib, const DropBoard& board) {
    SymbolBuilder art(board.cardArt);
    Shapes s;
    card(s, 400, 250);
    Shapes banner;
    ribbon(banner, 300, 62, board.face, board.dark);
    append(s, banner, moveBy(0, -124));
    add(art, std::move(s));
    place(art, "title", board.titleSymbol, 1);
    addSymbol(lib, art);
    addText(lib, board.titleSymbol, board.title, 32, kWhite, TextAlign::Center,
            {-150, -150, 150, -98});

    SymbolBuilder b(board.name);
    b.frames(52);
    b.motion(countUp(16, 40));  // once the card has landed
    dimFrom(b, 2, 8, 0.5f, 52);
    const Key drop[]{
        {2, at(kCx, -200)}, {12, at(kCx, 262)}, {15, at(kCx, 236)}, {18, at(kCx, 250)}};
    keyframes(b, "card", board.cardArt, 1, drop, 52);
    keyframes(b, "asd", board.panel, 2, drop, 52);
    if (board.ownPoints) {
        keyframes(b, "caption", "FinalPointsCaption", 3, drop, 52);
        keyframes(b, "taska", "BoardPoints", 4, drop, 52);
    }
    addSymbol(lib, b);
}

}  // namespace

void addLevelBoardArt(SymbolLibrary& library) {
    addGoalBanner(library);
    addLevelComplete(library);
    addPanels(library);
    addText(library, "FinalPointsCaption", "Final points", 16, rgb(0x8a5a22), TextAlign::Center,
            {-130, -58, 130, -38}, false);
    static constexpr DropBoard boards[] = {
        {"gameoverlentute", "GameOverCard", "GameOverCardTitle", "Symbol2", "Game over", kRed,
         kRedDark, false},
        {"finalas", "FinalCard", "FinalCardTitle", "Symbol2copydddd", "Final score", kGold,
         kGoldDark, true},
    };
    for (const DropBoard& board : boards) addDropBoard(library, board);
}

}  // namespace bc::art::lvl
