#pragma once
// The whole game on the desktop services, driven the way the window drives it: real time
// in frames of 1/24 s, ticks only while no advert covers the screen, the pointer offered
// to the overlays first. Shortcuts only skip waiting (a level's points are set before its
// timer runs out).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/game.h"
#include "app/desktop/services/desktop_services.h"
#include "tests/desktop_services/fake_opener.h"

namespace bc::desktop::testing {

class RecordingSound : public SoundService {
public:
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    void playCue(std::string_view cue) override { cues.emplace_back(cue); }
    std::vector<std::string> cues;

private:
    double volume_ = 1;
};

// Passes every advert call on to the service beneath and notes it, in order.
class RecordingAds : public AdService {
public:
    explicit RecordingAds(AdService& inner) : inner_(inner) {}
    void obtain() override;
    bool supportsDevice() override;
    void setAdUnitId(const std::string& id) override;
    bool isSubscribed(std::string_view name) const override;
    void subscribeReceived(std::string_view name, std::function<void()> handler) override;
    void fetch() override;
    void show() override;
    std::vector<std::string> calls;

private:
    AdService& inner_;
};

constexpr double kFrame = 1.0 / 24;
// The goal banner, 60 seconds, an advert card's two seconds and some slack.
constexpr int kLevelFrames = 44 + 1440 + 48 + 30;
constexpr int kBoardFrames = 80;

class DesktopGame {
public:
    // args: the command line, read as the desktop game reads it; it must be accepted.
    explicit DesktopGame(std::vector<std::string> args = {});

    DesktopServices& host() { return *host_; }
    Stage& stage() { return game_->stage(); }
    ClipRef at(std::string_view path) { return stage().find(path); }
    const std::vector<std::string>& adCalls() const { return ads_->calls; }
    FakeOpener& opener() { return opener_; }
    std::vector<std::string> errors;  // lines the services wrote for standard error
    std::vector<std::string> trace;   // the game's trace lines
    // Waiting loops close an advert card as a player would, once it can be closed.
    bool closeAdverts = true;

    // ---- the window's loop
    void frame(double seconds = kFrame);
    void frames(int n);
    bool framesUntil(const std::function<bool()>& done, int limit);
    void closeAdvert();  // waits until the card can be closed and clicks its close button
    // A press and release at a stage point; the overlays see them first.
    void tapAt(Point stagePoint);
    void key(Key key);
    // Where a clip stands on the stage: the centre of its bounds.
    Point centreOf(std::string_view path);

    // ---- the road of a game, by direct clicks on its buttons
    void click(std::string_view path);
    void go() { click("AppRoot/menustart/go"); }
    int rootFrame() { return at("AppRoot").currentFrame(); }
    int campaignFrame() { return at("AppRoot/Zaidimas").currentFrame(); }
    std::string screen();  // the level or market the campaign shows
    void endLevel(int points);
    void winLevel();  // returns on the market after it
    void loseLevel() { endLevel(0); }
    void continueMarket() { click(screen() + "/button_2"); }
    void again() { click(screen() + "/Lentele/asd/Again"); }

private:
    FakeOpener opener_;
    RecordingSound sound_;
    std::unique_ptr<DesktopServices> host_;
    std::unique_ptr<RecordingAds> ads_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Game> game_;
};

}  // namespace bc::desktop::testing
