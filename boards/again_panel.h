#pragma once
// The Again / More-games panel of a game-over board (Symbol2, Symbol2copydddd).
#include "platform/behaviour.h"

namespace bc {

class AgainPanel : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;

private:
    void again();
};

}  // namespace bc
