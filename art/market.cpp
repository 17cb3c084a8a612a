// The market screen, one layout for all eleven: a stall with a striped awning, the money
// in the top-left corner, the description cloud, the five goods on a shelf and Continue.
#include <string>

#include "art/market_icons.h"
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

constexpr int kMarkets = 11;
constexpr double kShelfY = 312;  // the goods' centre line
constexpr Point kCoin{54, 116};

Shapes stall() {
    Shapes out;
    out.push_back(Shape::rect(0, 0, 800, 480)
                      .linear({0, 60}, {0, 400},
                              {{0, mix(kCream, kEarth, 0.25f)}, {1, mix(kEarth, kWood, 0.4f)}}));
    for (int i = 1; i < 10; ++i) {
        const double x = i * 80;
        out.push_back(Shape::line({{x, 60}, {x, 392}}).stroked(withAlpha(kWoodDark, 0.18f), 2));
    }
    // The awning: stripes with a scalloped edge.
    for (int i = 0; i < 10; ++i) {
        const Color c = (i % 2 == 0) ? kRed : kCream;
        out.push_back(Shape::rect(i * 80, 0, 80, 52)
                          .linear({0, 0}, {0, 52}, {{0, mix(c, kInk, 0.15f)}, {1, c}}));
    }
    for (int i = 0; i < 10; ++i) {
        const Color c = (i % 2 == 0) ? kRed : kCream;
        const double x = i * 80;
        out.push_back(
            Shape::path({moveTo(x, 50), cubicTo(x + 4, 74, x + 76, 74, x + 80, 50), closePath()})
                .filled(c)
                .stroked(kRedDark, 2));
    }
    out.push_back(Shape::rect(0, 0, 800, 14).filled(withAlpha(kInk, 0.2f)));
    out.push_back(Shape::line({{0, 52}, {800, 52}}).stroked(withAlpha(kRedDark, 0.5f), 1));
    // The shelf the goods stand on, and the counter in front.
    out.push_back(Shape::rect(0, 382, 800, 16).filled(kWood).stroked(kWoodDark, 2));
    out.push_back(Shape::rect(0, 396, 800, 84)
                      .linear({0, 396}, {0, 480}, {{0, kWood}, {1, kWoodDark}})
                      .stroked(kOutline, 3));
    out.push_back(Shape::rect(0, 400, 800, 5).filled(withAlpha(kWhite, 0.2f)));
    for (int i = 0; i < 5; ++i) {
        out.push_back(Shape::line({{i * 170.0 + 60, 412}, {i * 170.0 + 60, 476}})
                          .stroked(withAlpha(kInk, 0.2f), 2));
    }
    return out;
}

Shapes moneyPanel() {
    Shapes out = panel({16, 78, 236, 154}, 18);
    append(out, coin(kCoin.x, kCoin.y, 22));
    return out;
}

void addContinue(SymbolLibrary& library) {
    addButton(library, "button_2", "Continue", {-104, -28, 104, 28}, mix(kGreen, kWhite, 0.3f),
              kGreenDark, 26);
}

void addScreenParts(SymbolLibrary& library) {
    addText(library, "MarketMoney",
            textStyle("0", 34, kGold, TextAlign::Left, {86, 104, 230, 144}));
    addText(library, "MarketMoneyCaption",
            textStyle("Money", 15, kWoodDark, TextAlign::Left, {86, 86, 230, 104}, false));
    addText(library, "MarketHint",
            textStyle("Power-ups last for the next level only.\nScissors stay until you use them.",
                      15, kCream, TextAlign::Left, {24, 410, 560, 468}));
    SymbolBuilder sign("MarketSign");
    add(sign, panel({290, 4, 510, 68}, 18, kCream, kWood));
    sign.shape(Shape::line({{316, -2}, {322, 8}}).stroked(kWoodDark, 4));
    sign.shape(Shape::line({{484, -2}, {478, 8}}).stroked(kWoodDark, 4));
    library.add(sign.build());
}

// A good just bought flashes where it stood and flies into the money panel, shrinking and
// fading as it goes: drawn motion on the clip's own timeline, so the market's clips stay
// where the rules put them. The market shows one where a bought good stood.
constexpr int kFlightFrames = 16;

void addFlights(SymbolLibrary& library) {
    struct Flight {
        const char* symbol;
        Shapes (*icon)(double cx, double cy, double s);
    };
    const Flight flights[] = {{"BoughtPasaga", horseshoe},
                              {"BoughtKolba", flask},
                              {"BoughtKiausis", egg},
                              {"BoughtSienas", hay},
                              {"BoughtZerkles", scissors}};
    for (int i = 0; i < 5; ++i) {
        const Point from{96.0 + i * 152, kShelfY - 26};  // the icon's centre on the shelf
        SymbolBuilder b(flights[i].symbol);
        b.frames(kFlightFrames).stopAt(kFlightFrames);
        for (int f = 1; f <= 5; ++f) {
            const double r = 34 + f * 10;
            const float a = 0.8f * float(6 - f) / 5.0f;
            b.shape(f, f, Shape::circle(0, -26, r).filled(withAlpha(kGold, a * 0.35f)));
            b.shape(f, f, Shape::circle(0, -26, r).stroked(withAlpha(kWhite, a), 5));
        }
        add(b, flights[i].icon(0, -26, 0.8));
        DrawMotion fly;
        fly.clock = DrawMotion::Clock::Timeline;
        fly.wave = DrawMotion::Wave::Ease;
        fly.first = 4;
        fly.last = kFlightFrames;
        fly.pivot = {0, -26};
        fly.dx = kCoin.x - from.x;
        fly.dy = kCoin.y - from.y;
        fly.growX = fly.growY = -0.65;
        DrawMotion fade = fly;
        fade.wave = DrawMotion::Wave::Late;
        fade.dx = fade.dy = fade.growX = fade.growY = 0;
        fade.fade = 1;
        b.motion(fly).motion(fade);
        library.add(b.build());
    }
}

}  // namespace

void addMarketArt(SymbolLibrary& library) {
    addFlights(library);
    addContinue(library);
    addScreenParts(library);
    const char* goods[][2] = {{"Pasaga", "GoodPasaga"},
                              {"Kolba", "GoodKolba"},
                              {"Kiausis", "GoodKiausis"},
                              {"Sienas", "GoodSienas"},
                              {"Zerkles", "GoodZerkles"}};
    for (int n = 1; n <= kMarkets; ++n) {
        const std::string name = "turgus" + std::to_string(n);
        SymbolBuilder b(name);
        add(b, stall());
        add(b, moneyPanel());
        b.place(placed("sign", "MarketSign", 1, at(0, 0)));
        const std::string title = "Market " + std::to_string(n);
        placeText(library, b, "MarketTitle" + std::to_string(n), 2,
                  textStyle(title.c_str(), 30, kGold, TextAlign::Center, {290, 10, 510, 62}));
        b.place(placed("caption", "MarketMoneyCaption", 3, at(0, 0)));
        b.place(placed("Score", "MarketMoney", 4, at(0, 0)));
        b.place(placed("hint", "MarketHint", 5, at(0, 0)));
        b.place(placed("debesis", "debesis", 6, at(548, 150)));
        for (int i = 0; i < 5; ++i) {
            b.place(placed(goods[i][0], goods[i][1], 10 + i, at(96 + i * 152, kShelfY)));
        }
        b.place(placed("GoldSound", "GoldSound", 20, at(kCoin.x, kCoin.y)));
        b.place(placed("button_2", "button_2", 21, at(676, 438)));
        library.add(b.build());
    }
}

}  // namespace bc::art::screens
