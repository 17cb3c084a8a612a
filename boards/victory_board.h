#pragma once
// pergale: the board after a won level 12, on the campaign's last frame.
#include "boards/link_panel.h"
#include "platform/behaviour.h"

namespace bc {

class VictoryBoard : public Behaviour {
public:
    using Behaviour::Behaviour;
    static constexpr int kEntryFrame = 2;
    void frameScript(int frame) override;
};

// Its panel (PergalePanel): Again ends the game as the game-over board's Again does.
class VictoryPanel : public LinkPanel {
public:
    using LinkPanel::LinkPanel;

private:
    void again() override;
};

}  // namespace bc
