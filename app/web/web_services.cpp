/*
 * Carries the game's sound, link and trace calls over to the page's script, and ranks the advert
 * card above the rating dialog.
 */
#include "app/web/web_services.h"

#include <algorithm>

#include "app/web/bridge.h"

namespace bc::web {

void PageSound::setVolume(double volume) {
    // A volume of 1.4 is kept and sent as 1.0, so volume() matches what the page got.
    volume_ = std::clamp(volume, 0.0, 1.0);
    bc_page_set_volume(volume_);
}

// A string_view need not end in a zero byte, so the bridge gets a terminated copy.
void PageSound::playCue(std::string_view cue) { bc_page_play_cue(std::string(cue).c_str()); }

void PageBrowser::open(const std::string& url) { bc_page_open_url(url.c_str()); }

// Members initialise in declaration order: browser_ precedes ads_ and rating_, and services_ comes
// last.
WebServices::WebServices(const options::Options& options, std::uint64_t seed)
    : app_(desktop::cpuFamily(options.cpu)),
      ads_(browser_, options.game, options.adsEnabled),
      rating_(browser_),
      random_(seed),
      trace_([](const std::string& line) { bc_page_trace(line.c_str()); }),
      services_{sound_, app_, browser_, ads_, rating_, random_, trace_, options.game} {}

void WebServices::advance(double seconds, Stage& stage) {
    if (ads_.advance(seconds)) stage.deliver([this] { ads_.notifyReceived(); });
}

// The card is opaque and covers the whole stage: nothing beneath it needs drawing.
desktop::OverlayDrawing WebServices::overlay() const {
    // Input follows the same order: ads_ is asked before rating_.
    if (ads_.blocksGame()) return ads_.drawing();
    return rating_.drawing();
}

}  // namespace bc::web
