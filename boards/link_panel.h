#pragma once
// A panel with Again and More games: frame 1 attaches Again, then More games.
#include "platform/behaviour.h"

namespace bc {

class LinkPanel : public Behaviour {
public:
    using Behaviour::Behaviour;
    void frameScript(int frame) override;

protected:
    // Leaves the game for the main menu; the panel is released by it.
    virtual void again() = 0;
};

}  // namespace bc
