#include "campaign/campaign.h"

#include "campaign/points_text.h"
#include "platform/clip_ref.h"
#include "platform/stage.h"

namespace bc {

namespace {
constexpr const char* kAdHandler = "onAdReceived";
}  // namespace

void Campaign::frameScript(int frame) {
    if (frame == 1) {
        startGame();
    } else if (frame == kVictoryFrame) {
        showLevelLabel(false);  // no level is played here; the board shows the points
    } else if (frame % 2 == 0) {
        marketFrame();
    } else {
        levelFrame();
    }
}

void Campaign::startGame() {
    stage().services().rating.init("", "Rate my App",
                                   "If you like this app, please rate it with 5 stars!");
    self().stop();
    state_.Score = 0;
    state_.KiekZirkliu = 0;
    state_.clearLevelFlags();  // hay stays bought for the whole game
    self().child("Level").setText("1");
    showLevelLabel(true);
}

void Campaign::marketFrame() {
    Services& services = stage().services();
    services.ads.obtain();
    ads_ = &services.ads;
    if (ads_->supportsDevice()) {
        ads_->setAdUnitId(services.settings.adUnitId);
        if (!ads_->isSubscribed(kAdHandler)) {
            // The service outlives every game, so the handler holds only the service.
            AdService* ads = ads_;
            ads_->subscribeReceived(kAdHandler, [ads] { ads->show(); });
        }
        ads_->fetch();
    }
    showLevelLabel(false);
}

// The label counts up from what it shows, not from the frame number.
void Campaign::levelFrame() {
    ClipRef label = self().child("Level");
    label.setText(pointsText(parsePoints(label.text()) + 1));
    showLevelLabel(true);
}

void Campaign::showLevelLabel(bool shown) {
    self().child("Level").setVisible(shown);
    self().child("a").setVisible(shown);
}

void Campaign::describe(FieldWriter& out) const {
    out.field("Score", static_cast<int>(state_.Score));
    out.field("KiekZirkliu", static_cast<int>(state_.KiekZirkliu));
    out.field("Pasaga", state_.Pasaga);
    out.field("Kolba", state_.Kolba);
    out.field("Kiausis", state_.Kiausis);
    out.field("Karve", state_.Karve);
    out.field("Zerkles", state_.Zerkles);
    out.field("Sienas", state_.Sienas);
}

}  // namespace bc
