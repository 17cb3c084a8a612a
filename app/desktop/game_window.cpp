#include "app/desktop/game_window.h"

#include <cstdio>

#include "app/desktop/keys.h"
#include "render/cairo_png.h"
#include "render/stage_draw.h"

namespace bc::desktop {

namespace {

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// A mouse that leaves the window leaves every clip: it is sent far off the stage.
constexpr Point kNowhere{-10000, -10000};

DesktopHooks hooks(const WindowOptions& o) {
    DesktopHooks h;
    h.seed = o.seed;
    return h;
}

}  // namespace

GameWindow::GameWindow(WindowOptions options)
    : options_(std::move(options)),
      services_(options_.settings, audio_, hooks(options_)),
      clock_(kTicksPerSecond) {
    overlays_.push_back(&pauseNote_);
}

GameWindow::~GameWindow() {
    // The game goes before the services, the sound and the window it uses.
    script_.reset();
    servicesOverlay_.reset();
    game_.reset();
}

bool GameWindow::gamePaused() const {
    for (const Overlay* o : overlays_)
        if (o->shown() && o->pausesGame()) return true;
    return false;
}

void GameWindow::compose(DrawList& out, double fraction) const {
    drawStage(game_->stage(), out, &motion_, fraction);
    std::uint64_t group = 0;
    for (const Overlay* o : overlays_) {
        out.beginGroup(DrawList::kOverlayGroups + group++);
        if (o->shown()) o->draw(out);
    }
}

bool GameWindow::shot(const std::string& file) const {
    DrawList list;
    compose(list, 1);
    return writePng(list, file);
}

void GameWindow::pointer(PointerAction action, Point p) {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->pointer(action, p)) return;
    if (gamePaused()) return;
    Stage& s = stage();
    s.pointerMove(p);
    if (action == PointerAction::Down) s.pointerDown(p);
    if (action == PointerAction::Up) s.pointerUp(p);
}

void GameWindow::key(const KeyEvent& k) {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->key(k)) return;
    if (gamePaused()) return;
    stage().keyDown(k);
}

void GameWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            presence_.windowEvent(e.window.event);
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer(PointerAction::Move, kNowhere);
            presentAgain_ = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (isFullscreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
                window_.toggleFullscreen();
            } else if (auto k = gameKey(e.key.keysym.sym, e.key.keysym.mod)) {
                key(*k);
            }
            break;
        case SDL_MOUSEMOTION:
            pointer(PointerAction::Move, window_.toStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                    window_.toStage(e.button.x, e.button.y));
            break;
        // A finger moves the pointer where it touches, and the pointer stays where it
        // lifted, as phone browsers do.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            pointer(e.type == SDL_FINGERDOWN ? PointerAction::Down
                    : e.type == SDL_FINGERUP ? PointerAction::Up
                                             : PointerAction::Move,
                    window_.fractionToStage(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
}

void GameWindow::tickGame() {
    motion_.capture(stage());
    stage().tick();
    if (script_) script_->ticked();
}

int GameWindow::run() {
    double started = now();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "birdclaw: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    if (!window_.open("Birdclaw", error)) {
        std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
        return 1;
    }
    if (!audio_.open()) std::fprintf(stderr, "birdclaw: no sound device, playing silently\n");
    game_ = std::make_unique<Game>(services_.services());
    servicesOverlay_ = std::make_unique<ServicesOverlay>(services_, stage());
    overlays_.insert(overlays_.begin(), servicesOverlay_.get());
    if (!options_.settings.script.empty()) {
        auto print = [](const std::string& line) {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        };
        script_.emplace(
            options_.scriptText,
            ScriptPlayer::Host{stage(), services_, [this](const std::string& f) { return shot(f); },
                               print});
    }

    bool firstFrame = true;
    double last = now();
    double lastPresent = 0;
    while (!ended()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        pauseNote_.setShown(presence_.away());
        double t = now();
        double elapsed = t - last;
        last = t;
        for (Overlay* o : overlays_) o->advance(elapsed);

        bool paused = gamePaused();
        if (presence_.away()) {
            clock_.reset();
        } else {
            if (script_) script_->runDue();
            for (int due = clock_.advance(elapsed); due > 0 && !ended(); --due) {
                // Under an advert the game gets no ticks, but a script's waits go on in
                // real time, so a script never hangs behind a card it cannot close.
                if (paused && script_)
                    script_->ticked();
                else if (!paused)
                    tickGame();
                if (script_) script_->runDue();
            }
        }
        if (script_ && script_->finished()) {
            if (script_->exitCode() != 0) {
                std::fprintf(stderr, "birdclaw: %s\n", script_->message().c_str());
                return script_->exitCode();
            }
            if (!options_.settings.stay) break;
            script_.reset();
        }
        if (ended()) break;

        compose(list_, paused ? 1 : clock_.fraction());
        Letterbox box = window_.letterbox();
        canvas_.resize(box.w, box.h);
        std::optional<PixelRect> changed = canvas_.update(list_);
        if (changed || presentAgain_) {
            // Without vsync, keep to the display's rate rather than spinning.
            double wait = lastPresent + window_.refreshPeriod() - now();
            if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
            window_.present(canvas_, changed);
            lastPresent = now();
            presentAgain_ = false;
            if (firstFrame && options_.reportTiming)
                std::fprintf(stderr, "birdclaw: first frame after %.1f ms\n",
                             (lastPresent - started) * 1000);
            firstFrame = false;
        } else {
            // Nothing moved: sleep until the next tick or the next event.
            double wait = paused ? 0.05 : clock_.secondsToNextTick();
            if (SDL_WaitEventTimeout(&e, int(wait * 1000) + 1)) handle(e);
        }
    }
    return 0;
}

}  // namespace bc::desktop
