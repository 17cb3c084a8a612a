#pragma once
// The services of the game in the window: real sound and a real browser; the processor
// family, the adverts, the rating prompt, the random source and the trace are the
// log-only ones for now, each call printed as a line.
#include <functional>
#include <memory>
#include <string>

#include "app/desktop/system_browser.h"
#include "platform/headless_services.h"
#include "platform/services.h"

namespace bc::desktop {

class DesktopServices {
public:
    using Sink = std::function<void(const std::string&)>;
    DesktopServices(HeadlessOptions options, SoundService& sound, Sink sink);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Services& services() { return *services_; }
    SeededRandom& random() { return logged_.random(); }
    // The advert service reports an interstitial (scripts' `ad-received`).
    void adReceived() { logged_.adReceived(); }
    bool exited() const { return logged_.exited(); }
    // The lines went to the sink as they came; the copies kept for tests can go.
    void dropLog() { logged_.clearLog(); }

private:
    HeadlessServices logged_;
    SystemBrowser browser_;
    std::unique_ptr<Services> services_;
};

}  // namespace bc::desktop
