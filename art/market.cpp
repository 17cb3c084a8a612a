// The market screen, one layout for all eleven: a stall with a striped awning, the money
// in the top-left corner, the description cloud, the five goods on a shelf and Continue.
#include <string>
#include <utility>

#include "art/market_icons.h"
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Builds the market screens turgus1 to turgus11 from one shared backdrop. The stall and money
// panel are drawn once and added to each screen, while the sign, texts, button, goods, cloud and
// coin cue are placed on it by symbol name. Only the title differs from market to market. The
// clips that fly a bought good to the money are registered here too but not placed on the screens,
// and they depend on the same shelf and coin positions.
constexpr int kMarkets = 11;
// The goods' cards reach 70 below their centre, so 312 puts their lower edge at 382, exactly where
// the shelf begins.
constexpr double kShelfY = 312;  // the goods' centre line
// Shared by the coin on the money panel, the place of GoldSound and the end of each flight, so all
// three stay together when it moves.
constexpr Point kCoin{54, 116};

// Paints back to front: wall, planks, awning, shelf, counter. Each part covers what came before,
// so the order matters.
Shapes stall() {
    Shapes out;
    rect(out, 0, 0, 800, 480)
        .vertical(60, 400, mix(kCream, kEarth, 0.25f), mix(kEarth, kWood, 0.4f));
    for (int i = 1; i < 10; ++i) {
        const double x = i * 80;
        line(out, {{x, 60}, {x, 392}}).stroked(kWoodDark, 0.18f, 2);
    }
    // The awning: stripes with a scalloped edge.
    for (int i = 0; i < 10; ++i) {
        const Color c = (i % 2 == 0) ? kRed : kCream;
        rect(out, i * 80, 0, 80, 52).vertical(0, 52, mix(c, kInk, 0.15f), c);
    }
    // A second loop, so that the scallops lie over all the stripes. They start at y 50, two units
    // above the stripes' lower edge, to leave no gap, and hang down to y 68. The colour test must
    // match the one above.
    for (int i = 0; i < 10; ++i) {
        const Color c = (i % 2 == 0) ? kRed : kCream;
        const double x = i * 80;
        path(out, {moveTo(x, 50), cubicTo(x + 4, 74, x + 76, 74, x + 80, 50), closePath()})
            .filled(c)
            .stroked(kRedDark, 2);
    }
    rect(out, 0, 0, 800, 14).filled(kInk, 0.2f);
    line(out, {{0, 52}, {800, 52}}).stroked(kRedDark, 0.5f, 1);
    // The shelf the goods stand on, and the counter in front.
    rect(out, 0, 382, 800, 16).filled(kWood).stroked(kWoodDark, 2);
    rect(out, 0, 396, 800, 84).vertical(396, 480, kWood, kWoodDark).stroked(kOutline, 3);
    rect(out, 0, 400, 800, 5).filled(kWhite, 0.2f);
    for (int i = 0; i < 5; ++i) {
        // The seams stand at x 60, 230, 400, 570 and 740.
        line(out, {{i * 170.0 + 60, 412}, {i * 170.0 + 60, 476}}).stroked(kInk, 0.2f, 2);
    }
    return out;
}

Shapes moneyPanel() {
    // The panel runs from y 78 to 154, so its middle is 116, the coin's y.
    Shapes out = panel({16, 78, 236, 154}, 18);
    append(out, coin(kCoin.x, kCoin.y, 22));
    return out;
}

void addContinue(SymbolLibrary& library) {
    // The box is round the button's own origin. Placed at (676, 438) it covers x 572 to 780, just
    // right of the hint, which ends at 560.
    addButton(library, "button_2", "Continue", {-104, -28, 104, 28}, mix(kGreen, kWhite, 0.3f),
              kGreenDark, 26);
}

// These boxes are in screen coordinates, since the texts and the sign are placed without an
// offset. The money text starts at x 86, clear of the coin's edge at 76.
void addScreenParts(SymbolLibrary& library) {
    addText(library, "MarketMoney", Words("0", 34, kGold, TextAlign::Left, {86, 104, 230, 144}));
    addText(library, "MarketMoneyCaption",
            Words("Money", 15, kWoodDark, TextAlign::Left, {86, 86, 230, 104}, false));
    addText(library, "MarketHint",
            Words("Power-ups last for the next level only.\nScissors stay until you use them.", 15,
                  kCream, TextAlign::Left, {24, 410, 560, 468}));
    Shapes sign = panel({290, 4, 510, 68}, 18, kCream, kWood);
    // The two straps start above the screen's top edge, so the sign seems to hang from something
    // out of view.
    line(sign, {{316, -2}, {322, 8}}).stroked(kWoodDark, 4);
    line(sign, {{484, -2}, {478, 8}}).stroked(kWoodDark, 4);
    addDrawing(library, "MarketSign", std::move(sign));
}

// A good just bought flashes where it stood and flies into the money panel, shrinking and
// fading as it goes: drawn motion on the clip's own timeline, so the market's clips stay
// where the rules put them. The market shows one where a bought good stood.
constexpr int kFlightFrames = 16;

void addFlights(SymbolLibrary& library) {
    struct Flight {
        const char* symbol;
        // The same kind of icon function the goods' cards use, so the flying picture matches the
        // one on the card.
        Shapes (*icon)(double cx, double cy, double s);
    };
    static constexpr Flight flights[] = {{"BoughtPasaga", horseshoe},
                                         {"BoughtKolba", flask},
                                         {"BoughtKiausis", egg},
                                         {"BoughtSienas", hay},
                                         {"BoughtZerkles", scissors}};
    for (int i = 0; i < 5; ++i) {
        // Must follow the placing of the goods in addMarketArt, in the same order. The clip draws
        // its icon at (0, -26), so the distances below hold when the clip stands at the good's own
        // position.
        const Point from{96.0 + i * 152, kShelfY - 26};  // the icon's centre on the shelf
        SymbolBuilder b(flights[i].symbol);
        b.frames(kFlightFrames).stopAt(kFlightFrames);
        // The flash widens as it fades: radius 44 at alpha 0.8 on frame 1, radius 84 at 0.16 on
        // frame 5.
        for (int f = 1; f <= 5; ++f) {
            const double r = 34 + f * 10;
            const float a = 0.8f * float(6 - f) / 5.0f;
            Shapes flash;
            circle(flash, 0, -26, r).filled(kGold, a * 0.35f);
            circle(flash, 0, -26, r).stroked(kWhite, a, 5);
            add(b, std::move(flash), f, f);
        }
        // Added after the flash to lie over it, at the offset and scale of the plain card's icon,
        // so the flight starts without a jump.
        add(b, flights[i].icon(0, -26, 0.8));
        DrawMotion fly;
        fly.clock = DrawMotion::Clock::Timeline;
        fly.wave = DrawMotion::Wave::Ease;
        // The icon stays put while the flash opens, then leaves before the flash has ended.
        fly.first = 4;
        fly.last = kFlightFrames;
        // Shrinking round the icon's centre keeps it on its path to the coin.
        fly.pivot = {0, -26};
        // For the horseshoe, from (96, 286), this is -42 and dy is -170; for the scissors, from x
        // 704, it is -650.
        fly.dx = kCoin.x - from.x;
        fly.dy = kCoin.y - from.y;
        fly.growX = fly.growY = -0.65;
        DrawMotion fade = fly;
        fade.wave = DrawMotion::Wave::Late;
        // The copy keeps the frames and pivot, but its movement and growth must go, or both would
        // be applied twice.
        fade.dx = fade.dy = fade.growX = fade.growY = 0;
        fade.fade = 1;
        b.motion(fly).motion(fade);
        addSymbol(library, b);
    }
}

}  // namespace

void addMarketArt(SymbolLibrary& library) {
    addFlights(library);
    addContinue(library);
    addScreenParts(library);
    // The instance name on the screen first, then the symbol it shows.
    static constexpr const char* goods[][2] = {{"Pasaga", "GoodPasaga"},
                                               {"Kolba", "GoodKolba"},
                                               {"Kiausis", "GoodKiausis"},
                                               {"Sienas", "GoodSienas"},
                                               {"Zerkles", "GoodZerkles"}};
    Shapes look = stall();
    append(look, moneyPanel());
    for (int n = 1; n <= kMarkets; ++n) {
        const std::string name = "turgus" + std::to_string(n);
        SymbolBuilder b(name);
        // look is passed without a move, so it is still whole for the next market.
        add(b, look);
        place(b, "sign", "MarketSign", 1);
        const std::string title = "Market " + std::to_string(n);
        // Each market registers its own title symbol, since the number is part of the text.
        placeText(library, b, ("MarketTitle" + std::to_string(n)).c_str(), 2,
                  Words(title.c_str(), 30, kGold, TextAlign::Center, {290, 10, 510, 62}));
        place(b, "caption", "MarketMoneyCaption", 3);
        place(b, "Score", "MarketMoney", 4);
        place(b, "hint", "MarketHint", 5);
        place(b, "debesis", "debesis", 6, at(548, 150));
        for (int i = 0; i < 5; ++i) {
            // Depths 10 to 14 keep the goods above the cloud at 6 and below the coins at 20.
            place(b, goods[i][0], goods[i][1], 10 + i, at(96 + i * 152, kShelfY));
        }
        // GoldSound throws its coins from its own origin, so placing it here makes them spring
        // from the panel's coin.
        place(b, "GoldSound", "GoldSound", 20, at(kCoin.x, kCoin.y));
        place(b, "button_2", "button_2", 21, at(676, 438));
        addSymbol(library, b);
    }
}

}  // namespace bc::art::screens
