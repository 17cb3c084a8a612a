/*
 * Takes a house advert through a cycle: fetch() starts a countdown, advance() ends it and marks
 * one advert as held, and show() turns the held advert into a visible card. When advance() returns
 * true, its caller runs notifyReceived(), which tells the subscribers. The visible card takes
 * every key, and closes only once its lock has run down.
 */
#include "app/desktop/services/house_ads.h"

namespace bc::desktop {

namespace {
// Frame times summed to a delay land a hair off it; this much short counts as there.
constexpr double kTimeSlack = 1e-6;
}  // namespace

HouseAds::HouseAds(Browser& browser, const GameSettings& settings, bool enabled)
    : browser_(browser), url_(settings.moreGamesUrl()), enabled_(enabled), card_(adCardLayout()) {
    card_.tag = "Advert";
    card_.title = "More games to play";
    card_.message = "Swing, catch and collect in more free games from the makers of this one.";
    card_.host = settings.moreGamesHost;
    card_.openLabel = "Play more games";
}

bool HouseAds::isSubscribed(std::string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

void HouseAds::subscribeReceived(std::string_view name, std::function<void()> handler) {
    // The first handler under a name stays; a later one with the same name is dropped.
    if (isSubscribed(name)) return;
    handlers_.emplace(std::string(name), std::move(handler));
}

void HouseAds::fetch() {
    if (!enabled_) return;
    loading_ = true;
    // A fetch during a load restarts the full delay, and an advert already held stays held.
    untilReceived_ = kReceiveDelay;
}

void HouseAds::show() {
    if (!enabled_ || !holding_ || card_.visible) return;
    holding_ = false;
    card_.visible = true;
    card_.closeLockSeconds = kCloseLock;
    card_.hovered = OverlayButton::None;
    forgetPress();
}

bool HouseAds::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return false;
    if (card_.visible && card_.closeLockSeconds > 0) {
        card_.closeLockSeconds -= seconds;
        if (card_.closeLockSeconds < kTimeSlack) card_.closeLockSeconds = 0;
    }
    if (!loading_) return false;
    untilReceived_ -= seconds;
    if (untilReceived_ >= kTimeSlack) return false;
    loading_ = false;
    untilReceived_ = 0;
    holding_ = true;
    return true;
}

void HouseAds::notifyReceived() {
    // A copy, so a handler that subscribes cannot disturb the walk.
    auto handlers = handlers_;
    for (auto& [name, handler] : handlers)
        if (handler) handler();
}

bool HouseAds::keyDown(Key key) {
    if (!card_.visible) return false;
    if ((key == Key::Escape || key == Key::Back) && card_.closeActive()) close();
    return true;
}

bool HouseAds::input(controls::Input in) {
    using controls::Input;
    const bool closes =
        in == Input::Back || in == Input::Cancel || in == Input::Enter || in == Input::Confirm;
    // Key::Char stands for any input that closes nothing; keyDown() still takes it while the card
    // shows.
    return keyDown(closes ? Key::Back : Key::Char);
}

void HouseAds::click(OverlayButton button) {
    if (button == OverlayButton::Open) browser_.open(url_);
    if (button == OverlayButton::Close && card_.closeActive()) close();
}

void HouseAds::close() {
    card_.visible = false;
    card_.hovered = OverlayButton::None;
    forgetPress();
}

}  // namespace bc::desktop
