#pragma once
// Every service the desktop game gives the rules, in one bundle the window owns. The
// window feeds it real time, offers it the pointer and keys before the game, and draws
// its overlay over the stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/services/basic_services.h"
#include "app/desktop/services/cpu.h"
#include "app/desktop/services/house_ads.h"
#include "app/desktop/services/overlay_model.h"
#include "app/desktop/services/rating_prompt.h"
#include "app/desktop/services/url_opener.h"
#include "app/desktop/services/window_options.h"
#include "platform/clip.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace bc::desktop {

struct DesktopHooks {
    std::string opener;                 // empty: UrlOpener::defaultProgram()
    ErrorSink errors = writeToStderr;   // a browser opener that failed
    FailureSink openFailed;             // ... and the address it did not open
    ErrorSink trace = writeToStderr;    // the game's debug trace lines
    std::optional<std::uint64_t> seed;  // empty: a new seed every run
    std::function<void()> adReceived;   // an advert arrival is about to reach the game
};

class DesktopServices {
public:
    // sound: the window's mixer (or a SilentSound); it must outlive the bundle.
    DesktopServices(const DesktopOptions& options, SoundService& sound, DesktopHooks hooks = {});
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Services& services() { return services_; }

    // Real time passes; call it every frame, paused or not. A received advert is
    // reported to the game as one event on `stage`.
    void advance(double seconds, Stage& stage);

    // While true the game gets no ticks and no input (an advert covers the screen).
    bool blocksGame() const { return ads_.blocksGame(); }

    // Input in stage coordinates, offered here before the game: true when an overlay
    // took it, and the game must not get it.
    bool pointerMove(Point stagePoint);
    bool pointerDown(Point stagePoint);
    bool pointerUp(Point stagePoint);
    bool keyDown(const KeyEvent& key);
    // A player's key or controller button: the advert card closes on the ones that press
    // or cancel, the rating dialog takes every key while it shows.
    bool input(controls::Input input);

    // What to draw over the stage, in stage coordinates; empty when nothing shows.
    OverlayDrawing overlay() const;

    bool exitRequested() const { return app_.exited(); }
    std::uint64_t seed() const { return seed_; }

    UrlOpener& browser() { return browser_; }
    HouseAds& ads() { return ads_; }
    RatingPrompt& rating() { return rating_; }
    DesktopApp& app() { return app_; }
    SeededRandom& random() { return random_; }

private:
    std::uint64_t seed_;
    std::function<void()> adReceived_;
    DesktopApp app_;
    UrlOpener browser_;
    HouseAds ads_;
    RatingPrompt rating_;
    SeededRandom random_;
    LineTrace trace_;
    Services services_;
};

}  // namespace bc::desktop
