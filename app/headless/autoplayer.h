#pragma once
// A scripted player for demos, screenshots and tests. Called between ticks, it plays as a
// person would: in a level it watches the rope and presses Down when it points at the
// best catch in reach; in a market it presses Continue. It never buys anything.
#include <cstdint>
#include <map>

#include "app/common/screen.h"
#include "platform/clip_ref.h"
#include "platform/services.h"

namespace bc {

class Stage;

// How well it aims: it fires once the rope points at a catch worth at least `choosiness`
// of the best one in reach, and, when `lateTicks` is set, presses one to `lateTicks`
// updates after seeing it (a different delay each time, so it does not repeat a miss).
struct AimSkill {
    double choosiness = 0.9;
    int lateTicks = 0;
};

class AutoPlayer {
public:
    explicit AutoPlayer(Stage& stage, AimSkill skill = {}, std::uint32_t seed = 1);

    // One look and at most one press or click; run it before each tick.
    void step();

private:
    void playLevel();
    double rateAt(double angle) const;
    bool pressWhenDue();

    Stage& stage_;
    AimSkill skill_;
    bool resting_ = false;
    int pressIn_ = -1;  // updates until a decided press, or -1
    SeededRandom reactions_;
    std::map<int, double> rates_;  // points per tick of a shot at each angle of the swing
};

}  // namespace bc
