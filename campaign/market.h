#pragma once
// A market between two levels (turgus1 … turgus11): power-ups and scissors for points.
#include <string_view>

#include "campaign/price_table.h"
#include "campaign/run_state.h"
#include "platform/behaviour.h"
#include "platform/clip_ref.h"

namespace bc {

class Market : public Behaviour {
public:
    Market(Stage& stage, ClipId self, int market);

    void frameScript(int frame) override;

private:
    void setUp();
    void pointerOver(Good good);
    void pointerOut(Good good);
    void buyPowerUp(Good good);
    void buyScissors();
    void continueToLevel();

    // Money at least the price; both read from their texts.
    bool affordable(Good good) const;
    int money() const;
    int price(Good good) const;
    void pay(Good good);
    void showBought(Good good);

    ClipRef good(Good g) const;
    ClipRef cloud() const { return self().child("debesis"); }
    RunState* runState() const;

    int market_;
};

}  // namespace bc
