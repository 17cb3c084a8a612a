// The main menu: a sunny meadow, the title, Play, How to play with its animation beside it,
// and More games.
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Shared centre line of the three buttons. Their boxes are symmetric about their own origin, so
// Play, 200 wide, covers x 115 to 315 and stays clear of the animation placed at 430.
constexpr double kColumnX = 215;

Shapes sky() {
    Shapes out;
    rect(out, 0, 0, 800, 480)
        .linear({0, 0}, {0, 420}, {{0, kSkyDeep}, {0.6, kSky}, {1, mix(kSky, kCream, 0.6f)}});
    // The faint wide disc is the glow and must come before the smaller solid sun.
    circle(out, 64, 58, 70).filled(kCream, 0.25f);
    circle(out, 64, 58, 38)
        .radial({56, 50}, 40, {{0, kCream}, {0.5, kGold}, {1, kGoldDark}})
        .stroked(kGoldDark, 2);
    const Color rim = withAlpha(kSkyDeep, 0.6f);
    append(out, cloud({{520, 40, 16}, {542, 30, 20}, {566, 40, 15}}, kWhite, rim, 2));
    append(out, cloud({{40, 186, 14}, {62, 176, 19}, {86, 188, 13}}, kWhite, rim, 2));
    append(out, cloud({{704, 100, 13}, {724, 90, 18}, {746, 100, 14}}, kWhite, rim, 2));
    return out;
}

Shapes meadow() {
    Shapes out;
    // Mixing some sky into the grass makes the two hills look distant. They are painted first, so
    // the front field covers their lower parts.
    const Color farGrass = mix(kGrass, kSky, 0.35f);
    ellipse(out, 150, 470, 330, 130).filled(farGrass);
    ellipse(out, 640, 480, 360, 150).filled(farGrass);
    path(out,
         {moveTo(0, 412), cubicTo(180, 392, 320, 430, 470, 408),
          cubicTo(600, 392, 700, 418, 800, 404), lineTo(800, 480), lineTo(0, 480), closePath()})
        .vertical(400, 480, kGrass, kGrassDark)
        .stroked(kGrassDark, 3);
    // Tufts and flowers along the front edge.
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 92 put the last tuft at x = 760 and its flower at 790, just inside the 800
        // wide stage. A tenth would fall outside.
        const double x = 24 + i * 92;
        // The height cycles through 448, 456 and 464 so that the row does not look ruled.
        const double y = 448 + (i % 3) * 8;
        polygon(out, {{x - 7, y + 6}, {x - 3, y - 8}, {x, y + 4}, {x + 4, y - 10}, {x + 8, y + 6}})
            .filled(kGrassDark);
        const Color petal = (i % 2 == 0) ? kWhite : kGold;
        circle(out, x + 30, y - 4, 4.5).filled(petal).stroked(kOutline, 1);
        circle(out, x + 30, y - 4, 1.8).filled(kRed);
    }
    append(out, bird(64, 398, 0.95, kRed, kRedDark, true));
    return out;
}

Shapes titleDecor() {
    Shapes out;
    // A wooden sign hung from two ropes behind the title.
    line(out, {{250, 0}, {262, 34}}).stroked(kWoodDark, 4);
    // Both ropes end at y = 34, behind the board whose top is at 26, so the board has to be added
    // after them.
    line(out, {{550, 0}, {538, 34}}).stroked(kWoodDark, 4);
    append(out, panel({180, 26, 620, 124}, 26, kCream, kWood));
    append(out, bird(600, 20, 0.75, kBlue, kBlueDark, false));
    return out;
}

void addMoreGames(SymbolLibrary& library) {
    addButton(library, "button_3", "More games", {-82, -21, 82, 21}, mix(kGold, kWhite, 0.2f),
              kGoldDark, 19);
    // The button is wrapped in a holder, so within the menu it is reached as button_3 inside
    // Symbol7, unlike the other two buttons, which are placed directly.
    SymbolBuilder holder("Symbol7");
    place(holder, "button_3", "button_3", 1);
    addSymbol(library, holder);
}

}  // namespace

void addMenuArt(SymbolLibrary& library) {
    addButton(library, "go", "Play", {-100, -36, 100, 36}, mix(kGreen, kWhite, 0.3f), kGreenDark,
              38);
    addButton(library, "instruction", "How to play", {-95, -25, 95, 25}, mix(kBlue, kWhite, 0.3f),
              kBlueDark, 22);
    addMoreGames(library);

    SymbolBuilder menu("menustart");
    add(menu, sky());
    add(menu, meadow());
    add(menu, titleDecor());
    // The shade is the same word moved 4 right and 6 down, one depth below the title. Change the
    // wording, size or box of both together.
    placeText(library, menu, "MenuTitleShade", 1,
              Words("Birdclaw", 70, withAlpha(kInk, 0.35f), TextAlign::Center, {184, 36, 624, 110},
                    false));
    placeText(library, menu, "MenuTitle", 2,
              Words("Birdclaw", 70, kGold, TextAlign::Center, {180, 30, 620, 104}));
    placeText(library, menu, "MenuSubtitle", 3,
              Words("Swing the claw, catch the birds!", 20, kWhite, TextAlign::Center,
                    {180, 128, 620, 156}));
    // Each row gives instance name, symbol, depth, x and y. With these heights the buttons cover y
    // 202 to 274, 293 to 343 and 363 to 405. The totorial symbol is built by addTutorialArt, not
    // here.
    place(menu, {{"go", "go", 10, kColumnX, 238},
                 {"instruction", "instruction", 11, kColumnX, 318},
                 {"Symbol7", "Symbol7", 12, kColumnX, 384},
                 {"totorial", "totorial", 13, 430, 170}});
    addSymbol(library, menu);
}

}  // namespace bc::art::screens
