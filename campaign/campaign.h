#pragma once
// Zaidimas: one game in progress. Twelve levels and eleven markets, one per frame, the run
// state they share, the level label and an advert request on every market frame.
#include "campaign/run_state.h"
#include "platform/behaviour.h"

namespace bc {

class AdService;

class Campaign : public Behaviour, public RunStateHolder {
public:
    using Behaviour::Behaviour;

    static constexpr int kVictoryFrame = 24;  // after a won level 12

    void frameScript(int frame) override;
    void describe(FieldWriter& out) const override;
    void* as(BehaviourKind kind) override { return asKind<Campaign, RunStateHolder>(this, kind); }
    RunState& runState() override { return state_; }

private:
    void startGame();
    void marketFrame();
    void levelFrame();
    void showLevelLabel(bool shown);

    RunState state_;
    AdService* ads_ = nullptr;  // the app's, obtained on each market frame
};

}  // namespace bc
