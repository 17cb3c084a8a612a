#include "app/desktop/game_window.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/desktop/heap_limits.h"
#include "app/sound/music_choice.h"
#include "render/cairo_png.h"
#include "render/stage_draw.h"

namespace bc::desktop {

namespace {

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

DesktopHooks hooks(const WindowOptions& o, script::Recorder& recorder, OpenerNote& note) {
    DesktopHooks h;
    h.openFailed = [&note](const std::string& url) { note.show(url); };
    h.seed = o.seed;
    h.adReceived = [&recorder] { recorder.adReceived(); };
    // The trace is for developers; players see nothing of it unless they ask.
    if (!o.settings.trace) h.trace = nullptr;
    return h;
}

}  // namespace

GameWindow::GameWindow(WindowOptions options)
    : options_(std::move(options)),
      services_(options_.settings, audio_, hooks(options_, recorder_, openerNote_)),
      timing_(kTicksPerSecond) {
    overlays_.push_back(&pauseNote_);
    overlays_.push_back(&openerNote_);
}

GameWindow::~GameWindow() {
    // The game goes before the services, the sound and the window it uses.
    script_.reset();
    focusRing_.reset();
    input_.reset();
    servicesOverlay_.reset();
    game_.reset();
}

void GameWindow::compose(DrawList& out, double fraction) const {
    drawStage(game_->stage(), out, &motion_, fraction, &canvas_.drawn());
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

std::string GameWindow::dumpLine() {
    if (!game_) return {};
    script::HostState state{services_.services().sound.volume(), services_.exitRequested()};
    return script::jsonLine(script::dumpDisplay(stage(), state));
}

void GameWindow::tickGame() {
    motion_.capture(stage());
    stage().tick();
    recorder_.tick();
    if (script_) script_->ticked();
}

int GameWindow::run() {
    double started = now();
    if (!options_.settings.record.empty()) {
        // The head names the game as it really is: the seed drawn, the family reported.
        options::Options game = options_.settings;
        game.seed = services_.seed();
        game.cpu = services_.app().cpuFamily();
        std::string error;
        if (!recorder_.open(options_.settings.record, options::gameArguments(game), error)) {
            std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
            return kBadUsageExit;
        }
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The window takes keys, never typed text, so X's input method need not load the
    // locale's compose table (half a megabyte); one the player names is still used.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "birdclaw: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    if (!window_.open("Birdclaw", error)) {
        std::fprintf(stderr, "birdclaw: %s\n", error.c_str());
        return 1;
    }
    // Without controller support the keyboard and the pointer still play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!audio_.open()) std::fprintf(stderr, "birdclaw: no sound device, playing silently\n");
    game_ = std::make_unique<Game>(services_.services());
    window_.setIcon(game_->library());
    servicesOverlay_ = std::make_unique<ServicesOverlay>(services_, stage());
    overlays_.insert(overlays_.begin(), servicesOverlay_.get());
    input_ = std::make_unique<InputRouter>(
        stage(), overlays_,
        InputRouter::Hooks{[this](double x, double y) { return window_.toStage(x, y); },
                           [this](double x, double y) { return window_.fractionToStage(x, y); },
                           [this] { window_.toggleFullscreen(); },
                           recorder_.recording() ? &recorder_ : nullptr});
    focusRing_ = std::make_unique<FocusRing>(input_->controls());
    overlays_.insert(overlays_.begin(), focusRing_.get());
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
    long framesShown = 0;
    double last = now();
    double lastPresent = 0;
    double lastHandBack = last;
    while (!ended()) {
        if (options_.eachFrame) options_.eachFrame(stage().tickCount());
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_->handle(e);
        pauseNote_.setShown(input_->presence().away());
        double t = now();
        double elapsed = t - last;
        last = t;
        if (t - lastHandBack >= 1) {
            handBackFreePages();
            lastHandBack = t;
        }
        for (Overlay* o : overlays_) o->advance(elapsed);

        bool paused = input_->gamePaused();
        const bool away = input_->presence().away();
        const int due = timing_.begin(t, window_.refreshRate(), away);
        if (!away) {
            if (script_) script_->runDue();
            for (int left = due; left > 0 && !ended(); --left) {
                // Under an advert the game gets no ticks, but a script's waits go on in
                // real time, so a script never hangs behind a card it cannot close.
                if (paused && script_)
                    script_->ticked();
                else if (!paused)
                    tickGame();
                if (script_) script_->runDue();
            }
        }
        input_->controls().update();
        // Music waits with the game while the window is away.
        audio_.playMusic(input_->presence().away() ? sound::Music::None : sound::musicFor(stage()));
        if (script_ && script_->finished()) {
            if (script_->exitCode() != 0) {
                std::fprintf(stderr, "birdclaw: %s\n", script_->message().c_str());
                return script_->exitCode();
            }
            if (!options_.settings.stay) break;
            script_.reset();
        }
        if (ended()) break;

        compose(list_, paused ? 1 : timing_.fraction());
        window_.prepare(canvas_);
        std::optional<PixelRect> changed = canvas_.take(list_);
        if (input_->takePresentRequest() || changed) {
            // Never faster than the display, whether or not showing waits for it.
            double wait = timing_.beforeShowing(now());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            window_.present(canvas_, changed);
            lastPresent = now();
            if (firstFrame && options_.reportTiming)
                std::fprintf(stderr, "birdclaw: first frame after %.1f ms\n",
                             (lastPresent - started) * 1000);
            firstFrame = false;
            ++framesShown;
            // What is left of the frame, until the next one is due.
            ahead_.spare(stage(), canvas_);
        } else {
            ahead_.spare(stage(), canvas_);
            // Nothing moved: sleep until the next tick or the next event.
            double wait = timing_.idle(paused);
            if (SDL_WaitEventTimeout(&e, int(wait * 1000) + 1)) input_->handle(e);
        }
    }
    recorder_.flush();
    if (options_.reportTiming)
        std::fprintf(stderr, "birdclaw: %ld frames shown in %.1f s\n", framesShown,
                     now() - started);
    return 0;
}

}  // namespace bc::desktop
