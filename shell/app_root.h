#pragma once
// The application root: screen holder, sound toggle and, on ARM devices, the Back key.
#include "platform/behaviour.h"
#include "platform/clip.h"

namespace bc {

class AppRoot : public Behaviour {
public:
    using Behaviour::Behaviour;

    void frameScript(int frame) override;

    void setVol(double percent);
    void handleKeys(const KeyEvent& key);

private:
    void setUp();
    void soundOn();
    void mute();
    void restack();
    void findButtons();

    // The sound buttons leave the root for the top of the display, so a child lookup on the
    // root stops finding them: their ids are kept from the first time they are seen.
    ClipId soundOnButton_;   // ijunkt
    ClipId soundOffButton_;  // isjunkt
};

}  // namespace bc
