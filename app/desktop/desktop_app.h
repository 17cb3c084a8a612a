#pragma once
// The game in a window: the fixed-step clock, input between ticks, smooth drawing at the
// display's rate, pausing while the window is away, and the overlays over it all.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "app/desktop/audio_output.h"
#include "app/desktop/desktop_services.h"
#include "app/desktop/fixed_clock.h"
#include "app/desktop/overlay.h"
#include "app/desktop/pause_note.h"
#include "app/desktop/script_player.h"
#include "app/desktop/sdl_window.h"
#include "render/cairo_canvas.h"
#include "render/draw_list.h"
#include "render/motion.h"

namespace bc::desktop {

struct DesktopOptions {
    HeadlessOptions services;
    std::string script;       // empty: no script
    std::string scriptText;   // the script's lines, read by the caller
    bool stay = false;        // keep the window open after the script
    bool reportTiming = false;
    bool help = false;
};

class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs until the window closes, the app ends, or the script ends; the exit status.
    int run();

    // Overlays are drawn over the game in the order added; the app does not own them.
    void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
    Stage& stage() { return game_->stage(); }
    DesktopServices& services() { return services_; }

private:
    void handle(const SDL_Event& e);
    void pointer(PointerAction action, Point p);
    void key(const KeyEvent& k);
    bool gamePaused() const;
    void tickGame();
    void compose(DrawList& out, double fraction) const;
    bool shot(const std::string& file) const;
    void print(const std::string& line) const;

    DesktopOptions options_;
    AudioOutput audio_;
    DesktopServices services_;
    std::unique_ptr<Game> game_;
    SdlWindow window_;
    CairoCanvas canvas_;
    FixedClock clock_;
    MotionSmoother motion_;
    DrawList list_;
    PauseNote pauseNote_;
    std::vector<Overlay*> overlays_;
    std::optional<ScriptPlayer> script_;
    bool quit_ = false;
    bool unfocused_ = false;
    bool minimised_ = false;
    bool presentAgain_ = true;
};

}  // namespace bc::desktop
