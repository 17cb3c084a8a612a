#include "app/desktop/services/desktop_services.h"

#include <random>

namespace bc::desktop {

namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

DesktopServices::DesktopServices(const DesktopOptions& options, SoundService& sound,
                                 DesktopHooks hooks)
    : seed_(hooks.seed ? *hooks.seed : freshSeed()),
      adReceived_(std::move(hooks.adReceived)),
      app_(cpuFamily(options.cpu)),
      browser_(hooks.opener.empty() ? UrlOpener::defaultProgram() : hooks.opener,
               std::move(hooks.errors), std::move(hooks.openFailed)),
      ads_(browser_, options.game, options.adsEnabled),
      rating_(browser_),
      random_(seed_),
      trace_(std::move(hooks.trace)),
      services_{sound, app_, browser_, ads_, rating_, random_, trace_, options.game} {}

void DesktopServices::advance(double seconds, Stage& stage) {
    browser_.poll();
    if (!ads_.advance(seconds)) return;
    if (adReceived_) adReceived_();
    stage.deliver([this] { ads_.notifyReceived(); });
}

// The advert card lies over the rating dialog, so it is asked first.
bool DesktopServices::pointerMove(Point stagePoint) {
    return ads_.pointerMove(stagePoint) || rating_.pointerMove(stagePoint);
}

bool DesktopServices::pointerDown(Point stagePoint) {
    return ads_.pointerDown(stagePoint) || rating_.pointerDown(stagePoint);
}

bool DesktopServices::pointerUp(Point stagePoint) {
    return ads_.pointerUp(stagePoint) || rating_.pointerUp(stagePoint);
}

// A script's keys: only the advert card takes them.
bool DesktopServices::keyDown(const KeyEvent& key) { return ads_.keyDown(key.key); }

bool DesktopServices::input(controls::Input in) { return ads_.input(in) || rating_.keyDown(in); }

// The card is opaque and covers the whole stage: nothing beneath it needs drawing.
OverlayDrawing DesktopServices::overlay() const {
    if (ads_.blocksGame()) return ads_.drawing();
    return rating_.drawing();
}

}  // namespace bc::desktop
