#pragma once
// MadeIt: the level-complete clip. At its end it moves the campaign on one frame.
#include "platform/behaviour.h"

namespace bc {

class LevelComplete : public Behaviour {
public:
    using Behaviour::Behaviour;
    static constexpr int kLastFrame = 65;
    void frameScript(int frame) override;
};

}  // namespace bc
