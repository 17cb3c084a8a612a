#pragma once
// The main menu: Go or Enter starts a game; the instructions play while pointed at.
#include "platform/behaviour.h"
#include "platform/clip.h"

namespace bc {

class MainMenu : public Behaviour {
public:
    using Behaviour::Behaviour;

    void frameScript(int frame) override;

private:
    void go();
    void showInstructions();
    void hideInstructions();
    void keyDown(const KeyEvent& key);
};

}  // namespace bc
