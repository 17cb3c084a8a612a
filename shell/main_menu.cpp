/*
 * Connects the menu's clips and the stage keys to handlers that either move the parent to another
 * frame or drive the tutorial clip. Frame 1 registers every handler under this menu's id. Both
 * ways out, the go click and Enter, take the key handler off first and change the parent's frame
 * last.
 */
#include "shell/main_menu.h"

#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

namespace {
constexpr const char* kKeys = "keys";
constexpr int kRootFrameGo = 5;
constexpr int kRootFrameEnter = 4;
}  // namespace

void MainMenu::frameScript(int frame) {
    if (frame != 1) return;
    Stage& s = stage();
    s.onPointer(self().child("go").id(), PointerEvent::Click, id(), "go", [this] { go(); });
    const ClipId instruction = self().child("instruction").id();
    s.onPointer(instruction, PointerEvent::Over, id(), "over", [this] { showInstructions(); });
    s.onPointer(instruction, PointerEvent::Out, id(), "out", [this] { hideInstructions(); });
    s.onStageKey(id(), kKeys, [this](const KeyEvent& k) { keyDown(k); });
}

// The root's frame change releases this menu: nothing may follow it.
void MainMenu::go() {
    stage().services().trace.line("Mouse clicked");
    stage().offStageKey(id(), kKeys);
    self().parent().gotoAndStop(kRootFrameGo);
}

void MainMenu::keyDown(const KeyEvent& key) {
    if (key.key != Key::Enter) return;
    stage().offStageKey(id(), kKeys);
    self().parent().gotoAndStop(kRootFrameEnter);
}

void MainMenu::showInstructions() {
    ClipRef tutorial = self().child("totorial");
    // Each hover starts one frame past the current one, wrapping to 1: on frame 40 of 40, next is
    // 41 and becomes 1.
    int next = tutorial.currentFrame() + 1;
    if (next > tutorial.totalFrames()) next = 1;
    tutorial.gotoAndPlay(next);
}

void MainMenu::hideInstructions() { self().child("totorial").gotoAndStop(1); }

}  // namespace bc
