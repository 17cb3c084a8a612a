/*
 * Assembles the game's service set once, at construction: the caller's sound, this object's
 * browser and the caller's settings, with the rest taken from the logging services.
 */
#include "app/desktop/desktop_services.h"

namespace bc::desktop {

DesktopServices::DesktopServices(HeadlessOptions options, SoundService& sound, Sink sink)
    : logged_(options, sink), browser_(sink) {
    Services& base = logged_.services();
    services_ = std::make_unique<Services>(Services{sound, base.app, browser_, base.ads,
                                                    base.rating, base.random, base.trace,
                                                    options.settings});
}

}  // namespace bc::desktop
