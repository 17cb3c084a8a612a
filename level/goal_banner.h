#pragma once
// The goal banner that opens a level (`tutorialascopy`): shows the goal, then starts play.
#include "platform/behaviour.h"

namespace bc {

class GoalBanner : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;
};

}  // namespace bc
