#pragma once
// pergale: the board after a won level 12, on the campaign's last frame.
#include "platform/behaviour.h"

namespace bc {

class VictoryBoard : public Behaviour {
public:
    using Behaviour::Behaviour;
    static constexpr int kEntryFrame = 2;
    void frameScript(int frame) override;
};

// Its panel: Again ends the game like the game-over board's Again, More games as anywhere.
class VictoryPanel : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;

private:
    void again();
};

}  // namespace bc
