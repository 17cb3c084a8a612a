#include "art/menu_tutorial_parts.h"

#include <string>

#include "art/market_icons.h"

namespace bc::art::screens {
namespace {

using namespace tutorial;

void addPieces(SymbolLibrary& library) {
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

}  // namespace

Shapes tutorialScene() {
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

void addTutorialParts(SymbolLibrary& library) {
    addPieces(library);
    addMarketScene(library);
}

}  // namespace bc::art::screens
