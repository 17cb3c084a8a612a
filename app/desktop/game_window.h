#pragma once
// The game in a window: the fixed-step clock, input between ticks, smooth drawing at the
// display's rate, pausing while the window is away, and the overlays over it all.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "app/desktop/audio_output.h"
#include "app/desktop/focus_ring.h"
#include "app/desktop/frame_timing.h"
#include "app/desktop/input_router.h"
#include "app/desktop/opener_note.h"
#include "app/desktop/overlay.h"
#include "app/desktop/pause_note.h"
#include "app/desktop/script_player.h"
#include "app/desktop/sdl_window.h"
#include "app/desktop/services/desktop_services.h"
#include "app/desktop/services/window_options.h"
#include "app/desktop/services_overlay.h"
#include "app/script/recorder.h"
#include "render/cairo_ahead.h"
#include "render/cairo_canvas.h"
#include "render/draw_list.h"
#include "render/motion.h"

namespace bc::desktop {

struct WindowOptions {
    DesktopOptions settings;
    std::string scriptText;             // the lines of settings.script, read by the caller
    std::optional<std::uint64_t> seed;  // empty: a new seed every run
    bool reportTiming = false;          // say how long the first frame took and how many were shown
    // Called once a frame, with the game's tick count, before the window reads its events
    // (tests feed SDL events here).
    std::function<void(std::uint64_t ticks)> eachFrame;
};

class GameWindow {
public:
    explicit GameWindow(WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs until the window closes, the app ends, or the script ends; the exit status.
    int run();

    // Overlays are drawn over the game in the order added; the window does not own them.
    void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }

    // The whole display as the script's `dump` prints it (after run(), the final state).
    std::string dumpLine();

private:
    Stage& stage() { return game_->stage(); }
    bool ended() const { return (input_ && input_->quitRequested()) || services_.exitRequested(); }
    void tickGame();
    void compose(DrawList& out, double fraction) const;
    bool shot(const std::string& file) const;

    // Ends SDL after everything below that uses it is gone.
    struct SdlLibrary {
        ~SdlLibrary() { SDL_Quit(); }
    };

    WindowOptions options_;
    script::Recorder recorder_;
    SdlLibrary sdl_;
    AudioOutput audio_;
    OpenerNote openerNote_;  // told by the services' browser opener
    DesktopServices services_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ServicesOverlay> servicesOverlay_;
    SdlWindow window_;
    CairoCanvas canvas_;
    AheadOfNeed ahead_;  // the next screens' text and parts, drawn in the frames' spare time
    FrameTiming timing_;
    MotionSmoother motion_;
    DrawList list_;
    PauseNote pauseNote_;
    std::vector<Overlay*> overlays_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<FocusRing> focusRing_;
    std::optional<ScriptPlayer> script_;
};

}  // namespace bc::desktop
