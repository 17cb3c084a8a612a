#pragma once
// Symbol7: a stand-alone More-games button.
#include "platform/behaviour.h"

namespace bc {

class MoreGamesButton : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;
};

}  // namespace bc
