#include "shell/app_root.h"

#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

void AppRoot::frameScript(int frame) {
    if (frame == 1) setUp();
}

// Runs at app start and after every Again; re-subscribing is a no-op, so a second pass
// adds nothing.
void AppRoot::setUp() {
    Stage& s = stage();
    if (s.services().app.cpuFamily() == "ARM") {
        s.onAppKey(id(), "handleKeys", [this](const KeyEvent& k) { handleKeys(k); });
    }
    self().stop();
    findButtons();
    s.onPointer(soundOffButton_, PointerEvent::Click, id(), "soundOn", [this] { soundOn(); });
    s.onPointer(soundOnButton_, PointerEvent::Click, id(), "mute", [this] { mute(); });
    s.onTick(id(), "restack", [this] { restack(); });
}

void AppRoot::findButtons() {
    if (!stage().get(soundOnButton_)) soundOnButton_ = self().child("ijunkt").id();
    if (!stage().get(soundOffButton_)) soundOffButton_ = self().child("isjunkt").id();
}

void AppRoot::setVol(double percent) { stage().services().sound.setVolume(percent / 100.0); }

void AppRoot::handleKeys(const KeyEvent& key) {
    if (key.key == Key::Back) stage().services().app.exitApp();
}

void AppRoot::soundOn() {
    setVol(100);
    ClipRef button = stage().ref(soundOnButton_);
    button.moveInto(self());
    button.bringToFront();
}

void AppRoot::mute() {
    setVol(0);
    ClipRef button = stage().ref(soundOffButton_);
    button.moveInto(self());
    button.bringToFront();
}

// The button of the current state covers the other one and every screen.
void AppRoot::restack() {
    const bool silent = stage().services().sound.volume() == 0;
    stage().ref(silent ? soundOffButton_ : soundOnButton_).moveToTop();
}

}  // namespace bc
