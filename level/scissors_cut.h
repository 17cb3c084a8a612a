#pragma once
// The scissors cutting the rope (`zirkleskurioskerpa`): rests on frame 1; at its end it
// rests again and brings the claw home.
#include "platform/behaviour.h"

namespace bc {

class ScissorsCut : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;
};

}  // namespace bc
