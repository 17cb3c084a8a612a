#pragma once
// The game on the page: the fixed-step clock fed by the page's animation frames, input
// between ticks (the overlays first, top-most first, as in the window), smooth drawing
// with the window's snapping rules, pausing while the page is away, and the Canvas
// buffer of each frame for the page's script to replay.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/common/fixed_clock.h"
#include "app/common/game.h"
#include "app/controls/controls.h"
#include "app/controls/stick.h"
#include "app/desktop/focus_ring.h"
#include "app/desktop/overlay.h"
#include "app/desktop/pause_note.h"
#include "app/sound/music.h"
#include "app/web/web_services.h"
#include "render/canvas_commands.h"
#include "render/draw_list.h"
#include "render/motion.h"

namespace bc::web {

// The advert card and the rating dialog over the stage.
class ServicesLayer : public desktop::Overlay {
public:
    explicit ServicesLayer(WebServices& services) : services_(services) {}
    bool shown() const override { return !services_.overlay().empty(); }
    bool pausesGame() const override { return services_.blocksGame(); }
    void draw(DrawList& out) const override;
    bool pointer(desktop::PointerAction action, Point p) override;
    bool key(controls::Input input) override;

private:
    WebServices& services_;
};

class WebGame {
public:
    WebGame(const options::Options& options, std::uint64_t seed);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame at `now` seconds: due ticks, then the picture. True when the
    // canvas buffer holds something to draw.
    bool frame(double now);
    // The canvas size in device pixels.
    void resize(int width, int height) { canvas_.resize(width, height); }
    const CanvasCommands& canvas() const { return canvas_; }

    // Input in stage coordinates.
    void pointer(desktop::PointerAction action, Point p);
    // The pointer is gone (a lifted finger, a mouse off the page): it leaves every clip.
    void leave() { pointer(desktop::PointerAction::Move, {-10000, -10000}); }
    // A script's key, as the driver sends it: to the advert card while it shows, else
    // straight to the game.
    void key(const KeyEvent& k);
    // A key or controller button, as the window hears it (through the shared controls).
    void input(controls::Input in);
    // A standard gamepad's button pressed (its index in Gamepad.buttons), or its left stick
    // moved (each axis -1..1, y down).
    void padButton(int index);
    void padStick(int pad, double x, double y);
    // The music the page should play now.
    sound::Music music();
    const controls::Controls& controls() const { return controls_; }
    // The page is hidden or without the focus: the game waits under the "Paused" note.
    void setAway(bool away);
    bool away() const { return pauseNote_.shown(); }
    bool exited() const { return services_.app().exited(); }

    Stage& stage() { return game_->stage(); }
    WebServices& services() { return services_; }
    // The picture as it stands, with the overlays (for a freshly drawn frame).
    void compose(DrawList& out, double fraction) const;
    // Ticks the rules once, as the clock does.
    void tick();
    bool gamePaused() const;

private:
    WebServices services_;
    std::unique_ptr<Game> game_;
    controls::Controls controls_;
    desktop::FocusRing focusRing_;
    ServicesLayer servicesLayer_;
    std::map<int, controls::Stick> sticks_;
    desktop::PauseNote pauseNote_{"Tap or click to play on"};
    std::vector<desktop::Overlay*> overlays_;
    FixedClock clock_;
    MotionSmoother motion_;
    DrawList list_;
    CanvasCommands canvas_;
    double last_ = -1;
};

}  // namespace bc::web
