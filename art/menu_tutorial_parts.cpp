/*
 * Registers the named symbols that addTutorialArt places on its timeline, and draws the fixed
 * backdrop that it appends to its panel. Pieces that move or grow, such as the rope, tongs and
 * hand, are drawn around their own origin and positioned by a transform. The machine, the market
 * and the flask cards are drawn at their final scene coordinates and placed at (0, 0). Symbol
 * names are the link between the two sides, so a rename has to be made in both.
 */
#include "art/menu_tutorial_parts.h"

#include <string>
#include <utility>

#include "art/market_icons.h"

namespace bc::art::screens {
namespace {

using namespace tutorial;

void addPieces(SymbolLibrary& library) {
    Shapes rope;
    // The rope hangs from its origin and must stay 100 long, because ropeAt scales it by length /
    // 100: the resting length of 36 gives a scale of 0.36.
    rect(rope, -1.6, 0, 3.2, 100).filled(kWoodDark);
    addDrawing(library, "MenuTutorialRope", std::move(rope));

    // One outline serves both states. Spread 8 puts the elbows 14 from the centre and spread 0
    // puts them at 6. The hinge stays at the origin in both, so swapping the symbols does not make
    // the claw jump.
    auto tongs = [&](const char* name, double spread) {
        Shapes out;
        for (double side : kSides) {
            polygon(out, {{0, -1},
                          {side * (6 + spread), 8},
                          {side * (3 + spread * 0.4), 19},
                          {side * (0.5 + spread * 0.2), 18},
                          {side * (2 + spread * 0.6), 9},
                          {side * 1, 2}})
                .vertical(0, 19, kMetal, kMetalDark)
                .stroked(kOutline, 1.8);
        }
        circle(out, 0, 0, 5).filled(kMetal).stroked(kOutline, 1.8);
        addDrawing(library, name, std::move(out));
    };
    tongs("MenuTutorialTongs", 8);
    tongs("MenuTutorialTongsShut", 0);

    addDrawing(library, "MenuTutorialBird", bird(0, 0, 0.72, kBlue, kBlueDark, false));

    Shapes machine;
    // The x values here are literals centred on kPivot.x, 170, so moving the pivot sideways means
    // changing them too.
    roundRect(machine, 136, kSceneY + 3, 68, 30, 7)
        .vertical(kSceneY, kSceneY + 33, kRed, kRedDark)
        .stroked(kOutline, 2);
    rect(machine, 142, kSceneY + 8, 56, 5).filled(kWhite, 0.35f);
    // This mouth covers y 58 to 67 and so hides the rope's top end at 64, as the machine is placed
    // at a higher depth.
    roundRect(machine, 160, kPivot.y - 6, 20, 9, 3).filled(kMetalDark).stroked(kOutline, 1.5);
    circle(machine, 150, kSceneY + 20, 4).filled(kGold).stroked(kOutline, 1);
    circle(machine, 190, kSceneY + 20, 4).filled(kGold).stroked(kOutline, 1);
    addDrawing(library, "MenuTutorialMachine", std::move(machine));

    Shapes fire;
    circle(fire, 0, 2, 14).filled(kShade);
    // Centred on the origin so that the tap, which scales the button to 1.25, swells it evenly.
    circle(fire, 0, 0, 14)
        .vertical(-14, 14, mix(kRed, kWhite, 0.3f), kRedDark)
        .stroked(kOutline, 2);
    polygon(fire, {{-4, -7}, {4, -7}, {4, 0}, {8, 0}, {0, 8}, {-8, 0}, {-4, 0}}).filled(kWhite);
    addDrawing(library, "MenuTutorialFire", std::move(fire));

    // A pointing hand; the fingertip is the origin.
    Shapes hand;
    roundRect(hand, -4, 0, 9, 22, 4.5).filled(kWhite).stroked(kOutline, 2);
    // The fist starts at y = 14 and covers the finger's lower end, which reaches 22.
    roundRect(hand, -6, 14, 24, 22, 8).filled(kWhite).stroked(kOutline, 2);
    line(hand, {{5, 18}, {5, 24}}).stroked(kOutline, 1.5);
    line(hand, {{11, 18}, {11, 24}}).stroked(kOutline, 1.5);
    addDrawing(library, "MenuTutorialHand", std::move(hand));

    Shapes ring;
    // Stroke only, so the button or card under the ring stays visible as it grows.
    circle(ring, 0, 0, 16).stroked(kWhite, 3);
    addDrawing(library, "MenuTutorialTapRing", std::move(ring));
}

Shapes card(double cx, double cy, bool lit) {
    Shapes out;
    // The glow is 6 wider than the card on every side and comes first, leaving just a border of it
    // showing.
    if (lit) {
        roundRect(out, cx - 40, cy - 44, 80, 88, 14).filled(kGold, 0.6f);
    }
    roundRect(out, cx - 34, cy - 38, 68, 76, 10)
        .filled(lit ? kWhite : kPanel)
        .stroked(lit ? kGoldDark : kPanelEdge, lit ? 3.5 : 2.5);
    return out;
}

void addMarketScene(SymbolLibrary& library) {
    SymbolBuilder market("MenuTutorialMarket");
    Shapes scene;
    roundRect(scene, kSceneX, kSceneY, kSceneW, kSceneH, 12)
        .vertical(kSceneY, kSceneY + kSceneH, kCream, mix(kCream, kEarth, 0.35f))
        .stroked(kOutline, 2);
    // Eight stripes of 37 run from x = 24 to 320, within the window's 16 to 324. Each scallop
    // starts 1 above the bottom of its stripe so that no gap shows.
    for (int i = 0; i < 8; ++i) {
        const double x = kSceneX + 8 + i * 37;
        const Color c = i % 2 ? kCream : kRed;
        rect(scene, x, kSceneY + 2, 37, 16).filled(c);
        path(scene, {moveTo(x, kSceneY + 17),
                     cubicTo(x + 2, kSceneY + 30, x + 35, kSceneY + 30, x + 37, kSceneY + 17),
                     closePath()})
            .filled(c)
            .stroked(kRedDark, 1);
    }
    rect(scene, kSceneX, kSceneY + 168, kSceneW, 10).filled(kWood);
    // Only the outer cards belong to the scene. The middle place is filled by a flask card symbol,
    // and once that leaves the timeline after the purchase the place stands empty.
    append(scene, card(80, kFlask.y, false));
    // At 0.6 a picture is about 48 tall; raised by 10 it ends near y = 138, where the price box
    // begins.
    append(scene, horseshoe(80, kFlask.y - 10, 0.6));
    append(scene, card(260, kFlask.y, false));
    append(scene, egg(260, kFlask.y - 10, 0.6));
    append(scene, coin(40, 190, 11));
    add(market, std::move(scene));
    placeText(library, market, "MenuTutorialPrice1", 1,
              Words("10$", 15, kWhite, TextAlign::Center, {50, 138, 110, 160}));
    placeText(library, market, "MenuTutorialPrice3", 2,
              Words("20$", 15, kWhite, TextAlign::Center, {230, 138, 290, 160}));
    addSymbol(library, market);

    // The plain and lit cards share one position, so the timeline can switch between them in
    // place. Each registers its price text under its own name.
    for (bool lit : {false, true}) {
        const std::string name = lit ? "MenuTutorialFlaskLit" : "MenuTutorialFlask";
        SymbolBuilder flaskCard(name);
        Shapes look = card(kFlask.x, kFlask.y, lit);
        append(look, flask(kFlask.x, kFlask.y - 10, 0.6));
        add(flaskCard, std::move(look));
        placeText(library, flaskCard, (name + "Price").c_str(), 1,
                  Words("25$", 15, kWhite, TextAlign::Center, {140, 138, 200, 160}));
        addSymbol(library, flaskCard);
    }
}

}  // namespace

Shapes tutorialScene() {
    Shapes out;
    roundRect(out, kSceneX, kSceneY, kSceneW, kSceneH, 12)
        .vertical(kSceneY, kSceneY + kSceneH, kSkyDeep, mix(kSky, kCream, 0.4f))
        .stroked(kOutline, 2);
    append(out, cloud({{60, 70, 10}, {74, 64, 13}, {90, 71, 9}}, kWhite, withAlpha(kSkyDeep, 0.5f),
                      1.5));
    append(out, cloud({{262, 58, 9}, {276, 52, 12}, {292, 59, 9}}, kWhite,
                      withAlpha(kSkyDeep, 0.5f), 1.5));
    // The curves at the two bottom corners turn over 12 units, like the window's corner radius, to
    // keep the grass out of the square corners.
    path(out, {moveTo(kSceneX, 186), cubicTo(100, 178, 220, 194, kSceneX + kSceneW, 182),
               lineTo(kSceneX + kSceneW, kSceneY + kSceneH - 12),
               cubicTo(kSceneX + kSceneW, kSceneY + kSceneH, kSceneX + kSceneW, kSceneY + kSceneH,
                       kSceneX + kSceneW - 12, kSceneY + kSceneH),
               lineTo(kSceneX + 12, kSceneY + kSceneH),
               cubicTo(kSceneX, kSceneY + kSceneH, kSceneX, kSceneY + kSceneH, kSceneX,
                       kSceneY + kSceneH - 12),
               closePath()})
        .vertical(180, 220, kGrass, kGrassDark)
        .stroked(kGrassDark, 1.5);
    append(out, egg(96, 178, 0.42));
    // This bird is part of the still backdrop; the one that gets caught is the separate
    // MenuTutorialBird symbol.
    append(out, bird(50, 176, 0.55, kRed, kRedDark, true));
    return out;
}

void addTutorialParts(SymbolLibrary& library) {
    addPieces(library);
    addMarketScene(library);
}

}  // namespace bc::art::screens
