#pragma once
// Every service the browser game gives the rules: sound, links and the app's end go out
// to the page's script (app/web/bridge.js); the advert card, the rating dialog, the
// random source and the processor family are the window's own.
#include <cstdint>
#include <string>

#include "app/desktop/services/basic_services.h"
#include "app/desktop/services/cpu.h"
#include "app/desktop/services/house_ads.h"
#include "app/desktop/services/rating_prompt.h"
#include "app/options/options.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace bc::web {

// Cues and the volume go to the page's Web Audio layer.
class PageSound : public SoundService {
public:
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void playCue(std::string_view cue) override;

private:
    double volume_ = 1.0;
};

// Addresses open in a new tab of the browser.
class PageBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

class WebServices {
public:
    WebServices(const options::Options& options, std::uint64_t seed);
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    Services& services() { return services_; }
    // Real time passes, paused or not; a received advert is one event on `stage`.
    void advance(double seconds, Stage& stage);
    bool blocksGame() const { return ads_.blocksGame(); }
    bool pointerMove(Point p) { return ads_.pointerMove(p) || rating_.pointerMove(p); }
    bool pointerDown(Point p) { return ads_.pointerDown(p) || rating_.pointerDown(p); }
    bool pointerUp(Point p) { return ads_.pointerUp(p) || rating_.pointerUp(p); }
    bool keyDown(const KeyEvent& key) { return ads_.keyDown(key.key); }  // a script's
    // A player's key or controller button, as in the window.
    bool input(controls::Input in) { return ads_.input(in) || rating_.keyDown(in); }
    desktop::OverlayDrawing overlay() const;

    PageSound& sound() { return sound_; }
    desktop::DesktopApp& app() { return app_; }
    const desktop::DesktopApp& app() const { return app_; }
    desktop::HouseAds& ads() { return ads_; }
    SeededRandom& random() { return random_; }

private:
    PageSound sound_;
    desktop::DesktopApp app_;
    PageBrowser browser_;
    desktop::HouseAds ads_;
    desktop::RatingPrompt rating_;
    SeededRandom random_;
    desktop::LineTrace trace_;
    Services services_;
};

}  // namespace bc::web
