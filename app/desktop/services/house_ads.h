#pragma once
// The desktop's interstitial adverts. No advert network is reachable, so the service
// "receives" a house advert for the more-games page a moment after each fetch and shows
// it as a full-screen card. Real time reaches it through advance(); there are no threads.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/controls/input.h"
#include "app/desktop/services/overlay_model.h"
#include "app/desktop/services/overlay_pointer.h"
#include "platform/clip.h"
#include "platform/services.h"

namespace bc::desktop {

class HouseAds : public AdService, public OverlayPointer {
public:
    static constexpr double kReceiveDelay = 1.5;  // seconds from fetch to received
    static constexpr double kCloseLock = 2.0;     // seconds before the card can be closed

    // The card advertises the more-games page of `settings` and opens it through
    // `browser`. enabled false: the service does not support the device, does nothing.
    HouseAds(Browser& browser, const GameSettings& settings, bool enabled = true);

    // ---- the game's calls
    void obtain() override {}
    bool supportsDevice() override { return enabled_; }
    void setAdUnitId(const std::string& id) override { adUnitId_ = id; }
    bool isSubscribed(std::string_view name) const override;
    void subscribeReceived(std::string_view name, std::function<void()> handler) override;
    void fetch() override;  // starts loading one advert; a new fetch starts again
    void show() override;   // shows the advert held, if any; it is then used up

    // ---- the window's side
    // Real time passes: a load in progress may finish, the close button's lock runs down.
    // True when an advert has just been received: the caller then runs notifyReceived()
    // as one event of the game (Stage::deliver).
    bool advance(double seconds);
    void notifyReceived();
    // While the card shows, the game gets no ticks and no input.
    bool blocksGame() const { return card_.visible; }
    // The pointer (OverlayPointer) and keys go to the card while it shows; it takes them
    // all. Escape and Back close it once it can be closed.
    bool keyDown(Key key);
    // A player's key or controller button: Back and the ones that press or cancel (Enter,
    // Space, a controller's A, B and Start) close it once it can be closed, so a player
    // without a pointer is never stuck behind it. It takes them all while it shows.
    bool input(controls::Input input);

    // ---- state
    const AdCardModel& card() const { return card_; }
    OverlayDrawing drawing() const { return drawAdCard(card_); }
    const std::string& adUnitId() const { return adUnitId_; }
    std::size_t subscriptionCount() const { return handlers_.size(); }
    bool loading() const { return loading_; }
    bool holding() const { return holding_; }

private:
    bool overlayShown() const override { return card_.visible; }
    OverlayButton buttonAt(Point p) const override { return card_.at(p); }
    void hover(OverlayButton button) override { card_.hovered = button; }
    void click(OverlayButton button) override;
    void close();

    Browser& browser_;
    std::string url_;
    bool enabled_;
    std::string adUnitId_;
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    bool loading_ = false;
    double untilReceived_ = 0;
    bool holding_ = false;
    AdCardModel card_;
};

}  // namespace bc::desktop
