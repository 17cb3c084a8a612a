#pragma once
// The game on the page: the fixed-step clock fed by the page's animation frames, input
// between ticks (the overlays first, top-most first, as in the window), smooth drawing
// with the window's snapping rules, pausing while the page is away, and the Canvas
// buffer of each frame for the page's script to replay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "app/desktop/fixed_clock.h"
#include "app/desktop/overlay.h"
#include "app/desktop/pause_note.h"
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
    bool key(const KeyEvent& key) override { return services_.keyDown(key); }

private:
    WebServices& services_;
};

class WebGame {
public:
    WebGame(const desktop::DesktopOptions& options, std::uint64_t seed);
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
    void key(const KeyEvent& k);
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
    ServicesLayer servicesLayer_;
    desktop::PauseNote pauseNote_;
    std::vector<desktop::Overlay*> overlays_;
    desktop::FixedClock clock_;
    MotionSmoother motion_;
    DrawList list_;
    CanvasCommands canvas_;
    double last_ = -1;
};

}  // namespace bc::web
