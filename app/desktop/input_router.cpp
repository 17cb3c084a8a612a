/*
 * Takes SDL events and decides who gets them. Pointer and key input is offered to the shown
 * overlays first, then dropped if one of them pauses the game, and only then reaches the stage or
 * the focus controls. Window events instead update the window's presence and ask for a new
 * present, while quitting sets a flag for the loop to read. Pointer actions are recorded here as
 * they reach the stage; what the controls do is recorded through the observers set in the
 * constructor.
 */
#include "app/desktop/input_router.h"

#include "app/desktop/keys.h"
#include "app/script/pointer.h"

namespace bc::desktop {

InputRouter::InputRouter(Stage& stage, const std::vector<Overlay*>& overlays, Hooks hooks)
    : stage_(stage), overlays_(overlays), hooks_(std::move(hooks)), controls_(stage) {
    // The focus's clicks, overs and outs are written down by the clip they went to; a
    // replay sends them there again.
    if (script::Recorder* r = hooks_.recorder)
        controls_.observe({[r](const KeyEvent& k) { r->key(k); },
                           [r, &stage](ClipId target, PointerEvent kind) {
                               r->pointer(stage.pathOf(target), kind);
                           }});
}

bool InputRouter::gamePaused() const {
    for (const Overlay* o : overlays_)
        if (o->shown() && o->pausesGame()) return true;
    return false;
}

bool InputRouter::takePresentRequest() {
    // Reading the request clears it, so several window events between two calls cost one present.
    bool p = present_;
    present_ = false;
    return p;
}

void InputRouter::pointer(PointerAction action, Point p) {
    // The controls hear of it even when an overlay then takes the action or the game is paused.
    controls_.pointerUsed();
    route(action, p);
}

// Not a use of the pointer, so the keyboard focus stays shown.
void InputRouter::leave() { route(PointerAction::Move, script::kPointerGone); }

void InputRouter::route(PointerAction action, Point p) {
    // Overlays are drawn in list order, so going backwards offers the action to the topmost one
    // first.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->pointer(action, p)) return;
    // A pausing overlay that declined the action still keeps it from the game, and from the
    // recording.
    if (gamePaused()) return;
    if (script::Recorder* r = hooks_.recorder) {
        if (action == PointerAction::Down) {
            r->press(p);
        } else if (action == PointerAction::Up) {
            r->release(p);
        } else if (script::isPointerGone(p)) {
            r->leave();
        } else {
            r->move(p);
        }
    }
    // The stage learns the position before the press or release; a finger can land where no move
    // came before it.
    stage_.pointerMove(p);
    if (action == PointerAction::Down) stage_.pointerDown(p);
    if (action == PointerAction::Up) stage_.pointerUp(p);
}

void InputRouter::input(controls::Input in) {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->key(in)) return;
    if (gamePaused()) return;
    // Nothing is recorded here: the observers write down the key or click that the controls make
    // of it.
    controls_.press(in);
}

void InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            presence_.windowEvent(e.window.event);
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) leave();
            present_ = true;
            break;
        case SDL_KEYDOWN:
            // A held key counts once, so holding the fullscreen key doesn't flip the window back
            // and forth.
            if (e.key.repeat) break;
            if (isFullscreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
                if (hooks_.toggleFullscreen) hooks_.toggleFullscreen();
            } else if (auto in = keyInput(e.key.keysym.sym, e.key.keysym.mod)) {
                input(*in);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            if (auto in = gamepads_.handle(e)) input(*in);
            break;
        case SDL_MOUSEMOTION:
            pointer(PointerAction::Move, hooks_.windowToStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                    hooks_.windowToStage(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, not pixels, hence the other
            // conversion.
            pointer(e.type == SDL_FINGERDOWN ? PointerAction::Down
                    : e.type == SDL_FINGERUP ? PointerAction::Up
                                             : PointerAction::Move,
                    hooks_.fractionToStage(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
}

}  // namespace bc::desktop
