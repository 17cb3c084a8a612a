// The five goods of the market: a card each, plain on frame 1 and lifted with a golden glow
// on frame 2, with its price tag `Many` holding the price text `kiek`.
#include <cmath>
#include <string>
#include <utility>

#include "art/market_icons.h"
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Builds the five goods' cards, each a two-frame clip that rests plain on frame 1 and is lit on
// frame 2. Both cards are drawn round the same centre, so switching frames does not shift the
// good. The title and price tag are children spanning both frames, and all the goods share one tag
// symbol.
constexpr Box kCard{-64, -70, 64, 70};

struct Good {
    const char* symbol;
    const char* title;
    Shapes (*icon)(double cx, double cy, double s);
};

const Good kGoods[] = {
    {"GoodPasaga", "Horseshoe", horseshoe}, {"GoodKolba", "Flask", flask},
    {"GoodKiausis", "Golden egg", egg},     {"GoodSienas", "Hay", hay},
    {"GoodZerkles", "Scissors", scissors},
};

void addPriceTag(SymbolLibrary& library) {
    SymbolBuilder tag("Many");
    Shapes look = pill({-46, -16, 46, 16}, mix(kRed, kWhite, 0.2f), kRedDark, 16);
    circle(look, -37, 0, 3.5).filled(kCream).stroked(kOutline, 1);  // the string's hole
    add(tag, std::move(look));
    // The price is a named child, with its box starting at x -30, to the right of the string's
    // hole.
    placeText(library, tag, "kiek", 1,
              Words("0$", 19, kWhite, TextAlign::Center, {-30, -16, 44, 15}));
    addSymbol(library, tag);
}

Shapes plainCard() { return panel(kCard, 16); }

// Two translucent gold shapes, 10 and 5 units larger than the card on each side, overlap so the
// glow is stronger near the edge. The card goes on last to cover their middle.
Shapes litCard() {
    Shapes out;
    roundRect(out, kCard.x0 - 10, kCard.y0 - 10, kCard.width() + 20, kCard.height() + 20, 24)
        .filled(kGold, 0.45f);
    roundRect(out, kCard.x0 - 5, kCard.y0 - 5, kCard.width() + 10, kCard.height() + 10, 20)
        .filled(kGold, 0.6f);
    append(out, panel(kCard, 16, kWhite, kGold));
    return out;
}

void addGood(SymbolLibrary& library, const Good& good) {
    SymbolBuilder b(good.symbol);
    b.frames(2);
    b.stopAt(1);
    Shapes plain = plainCard();
    // The flights in the market start from this same offset and scale, so change them together.
    append(plain, good.icon(0, -26, 0.8));
    add(b, std::move(plain), 1, 1);
    Shapes lit = litCard();
    // Rays behind the lifted picture.
    for (int i = 0; i < 8; ++i) {
        // Eight wedges, 20 degrees wide and 45 apart: i = 1 runs from 45 to 65. They fan out from
        // the plain icon's centre.
        const double a0 = radians(i * 45.0), a1 = radians(i * 45.0 + 20);
        polygon(lit, {{0, -26},
                      {50 * std::cos(a0), -26 + 50 * std::sin(a0)},
                      {50 * std::cos(a1), -26 + 50 * std::sin(a1)}})
            .filled(kGold, 0.35f);
    }
    // Three units higher and larger than the plain icon, which makes it look lifted; added after
    // the rays to cover their middle.
    append(lit, good.icon(0, -29, 0.9));
    append(lit, star(-46, -52, 9, 4, kGold));
    append(lit, star(48, -30, 7, 3, kGold));
    add(b, std::move(lit), 2, 2);
    placeText(library, b, (std::string(good.symbol) + "Title").c_str(), 1,
              Words(good.title, 17, kWoodDark, TextAlign::Center, {-60, 8, 60, 30}, false));
    // The tag is 32 high, so at y 50 it covers 34 to 66, below the title's box and inside the
    // card's edge at 70.
    place(b, "Many", "Many", 2, at(0, 50));
    addSymbol(library, b);
}

}  // namespace

void addGoodsArt(SymbolLibrary& library) {
    // Registered once, outside the loop, because each good places the same Many symbol.
    addPriceTag(library);
    for (const Good& good : kGoods) {
        addGood(library, good);
    }
}

}  // namespace bc::art::screens
