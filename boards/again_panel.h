#pragma once
// The Again / More-games panel of a game-over board (Symbol2, Symbol2copydddd).
#include "boards/link_panel.h"

namespace bc {

class AgainPanel : public LinkPanel {
public:
    using LinkPanel::LinkPanel;

private:
    void again() override;
};

}  // namespace bc
