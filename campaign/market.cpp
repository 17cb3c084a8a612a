#include "campaign/market.h"

#include <string>

#include "campaign/points_text.h"
#include "platform/stage.h"

namespace bc {

namespace {

struct GoodInfo {
    const char* name;   // instance name of the good, also its run-state flag
    const char* label;  // the cloud's frame label describing it
};

constexpr GoodInfo kGoods[kGoodCount] = {
    {"Pasaga", "pasaga"}, {"Kolba", "kolba"},     {"Kiausis", "kiausis"},
    {"Sienas", "sienas"}, {"Zerkles", "zerkles"},
};

constexpr Good kAllGoods[kGoodCount] = {Good::Pasaga, Good::Kolba, Good::Kiausis, Good::Sienas,
                                        Good::Zerkles};

const GoodInfo& info(Good g) { return kGoods[static_cast<int>(g)]; }

constexpr int kScissorsLimit = 5;

bool* powerUpFlag(RunState& state, Good g) {
    switch (g) {
        case Good::Pasaga:
            return &state.Pasaga;
        case Good::Kolba:
            return &state.Kolba;
        case Good::Kiausis:
            return &state.Kiausis;
        case Good::Sienas:
            return &state.Sienas;
        case Good::Zerkles:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

Market::Market(Stage& stage, ClipId self, int market) : Behaviour(stage, self), market_(market) {}

void Market::frameScript(int frame) {
    if (frame == 1) setUp();
}

void Market::setUp() {
    Stage& s = stage();
    RunState* state = runState();
    self().child("Score").setText(pointsText(state ? state->Score : 0));
    s.onPointer(self().child("button_2").id(), PointerEvent::Click, id(), "continue",
                [this] { continueToLevel(); });
    if (state && state->KiekZirkliu >= kScissorsLimit) good(Good::Zerkles).setVisible(false);
    for (Good g : kAllGoods) {
        const ClipId target = good(g).id();
        s.onPointer(target, PointerEvent::Over, id(), "over", [this, g] { pointerOver(g); });
        if (g == Good::Zerkles) {
            s.onPointer(target, PointerEvent::Click, id(), "click", [this] { buyScissors(); });
        } else {
            s.onPointer(target, PointerEvent::Click, id(), "click", [this, g] { buyPowerUp(g); });
        }
        s.onPointer(target, PointerEvent::Out, id(), "out", [this, g] { pointerOut(g); });
    }
    const MarketPrices& prices = marketPrices(market_);
    for (Good g : kAllGoods) {
        good(g).path("Many/kiek").setText(std::to_string(prices[static_cast<int>(g)]) + "$");
    }
}

void Market::pointerOver(Good g) {
    good(g).gotoAndStop(2);
    cloud().gotoAndStop(info(g).label);
}

void Market::pointerOut(Good g) {
    cloud().gotoAndStop("defoult");
    good(g).gotoAndStop(1);
}

void Market::buyPowerUp(Good g) {
    if (g == Good::Kolba) stage().services().trace.line("");
    if (!affordable(g)) {
        cloud().gotoAndPlay("NoMany");
        return;
    }
    pay(g);
    showBought(g);
    cloud().gotoAndStop("defoult");
    good(g).setVisible(false);  // hidden goods get no clicks: one of each per market
    if (RunState* state = runState()) *powerUpFlag(*state, g) = true;
    self().child("GoldSound").gotoAndPlay(2);
}

// Unlike the power-ups, the cue starts before the money changes and the good stays until
// the limit is reached.
void Market::buyScissors() {
    if (!affordable(Good::Zerkles)) {
        cloud().gotoAndPlay("NoMany");
        return;
    }
    self().child("GoldSound").gotoAndPlay(2);
    pay(Good::Zerkles);
    showBought(Good::Zerkles);
    cloud().gotoAndStop("defoult");
    RunState* state = runState();
    if (!state) return;
    state->Zerkles = true;
    state->KiekZirkliu += 1;
    if (state->KiekZirkliu >= kScissorsLimit) good(Good::Zerkles).setVisible(false);
}

// Look only: the good flies from where it stood into the money panel, an unnamed clip of
// the market that no rule looks at and the pointer passes through.
void Market::showBought(Good g) {
    ClipRef stand = good(g);
    ClipRef flight = stage().createChild(id(), std::string("Bought") + info(g).name, "");
    if (flight && stand) flight.setPosition({stand.x(), stand.y()});
    // The flash stands over the good for a moment; clicks still reach the good.
    if (Clip* c = stage().get(flight.id())) c->takesPointer = false;
}

// The campaign's frame change releases this market: nothing may follow it.
void Market::continueToLevel() {
    if (RunState* state = runState()) state->Score = money();
    ClipRef campaign = self().parent();
    campaign.gotoAndStop(campaign.currentFrame() + 1);
}

bool Market::affordable(Good g) const { return money() >= price(g); }

int Market::money() const { return parsePoints(self().child("Score").text()); }

int Market::price(Good g) const {
    std::string label = good(g).path("Many/kiek").text();
    const auto dollar = label.find('$');
    if (dollar != std::string::npos) label.erase(dollar, 1);
    return parsePoints(label);
}

void Market::pay(Good g) { self().child("Score").setText(pointsText(money() - price(g))); }

ClipRef Market::good(Good g) const { return self().child(info(g).name); }

RunState* Market::runState() const {
    RunStateHolder* holder = self().parent().as<RunStateHolder>();
    return holder ? &holder->runState() : nullptr;
}

}  // namespace bc
