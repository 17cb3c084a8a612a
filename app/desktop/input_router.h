#pragma once
// SDL's input events to the game, between ticks: the overlays are offered each first (top
// first), the game gets the rest unless an overlay pauses it. A press and a release on the
// same clip make a click (the runtime's rule); a finger moves the pointer where it touches
// and leaves it where it lifted; a mouse leaving the window leaves every clip. Keys and
// game controllers go through the shared controls, which give the market and the boards
// their keyboard focus. What reaches the game is what a recording writes down.
#include <SDL.h>

#include <functional>
#include <vector>

#include "app/controls/controls.h"
#include "app/desktop/gamepads.h"
#include "app/desktop/overlay.h"
#include "app/desktop/presence.h"
#include "app/script/recorder.h"
#include "platform/stage.h"

namespace bc::desktop {

class InputRouter {
public:
    struct Hooks {
        std::function<Point(double x, double y)> windowToStage;      // mouse coordinates
        std::function<Point(double fx, double fy)> fractionToStage;  // touch coordinates
        std::function<void()> toggleFullscreen;
        script::Recorder* recorder = nullptr;  // writes down what reaches the game
    };

    InputRouter(Stage& stage, const std::vector<Overlay*>& overlays, Hooks hooks);

    void handle(const SDL_Event& e);
    bool quitRequested() const { return quit_; }
    const Presence& presence() const { return presence_; }
    // True once after a window event that may need the picture shown again.
    bool takePresentRequest();
    bool gamePaused() const;
    controls::Controls& controls() { return controls_; }
    const Gamepads& gamepads() const { return gamepads_; }

private:
    void pointer(PointerAction action, Point p);
    void input(controls::Input in);
    void route(PointerAction action, Point p);
    void leave();

    Stage& stage_;
    const std::vector<Overlay*>& overlays_;
    Hooks hooks_;
    controls::Controls controls_;
    Gamepads gamepads_;
    Presence presence_;
    bool quit_ = false;
    bool present_ = true;
};

}  // namespace bc::desktop
