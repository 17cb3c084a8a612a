/*
 * Runs a whole game on the desktop services without a window, one frame at a time. In a frame the
 * services advance first, and the stage ticks only if they do not block it; taps and keys likewise
 * go to the services first and reach the stage only when refused. Advert calls pass through a
 * recorder placed between the game and the real service. The steps for ending and winning a level
 * set the score text and then run frames until the clips show the result.
 */
#include "tests/desktop_services/desktop_game.h"

#include <gtest/gtest.h>

#include "campaign/points_text.h"

namespace bc::desktop::testing {

// The call is noted before it is passed on, so whatever gets recorded while the inner call runs
// comes after it in the list.
void RecordingAds::obtain() {
    calls.push_back("obtain");
    inner_.obtain();
}

// The answer is needed before the note can be written, so here the inner call goes first.
bool RecordingAds::supportsDevice() {
    const bool supported = inner_.supportsDevice();
    calls.push_back(supported ? "supported" : "unsupported");
    return supported;
}

void RecordingAds::setAdUnitId(const std::string& id) {
    calls.push_back("unit " + id);
    inner_.setAdUnitId(id);
}

// This query leaves no note, so lists compared in tests do not contain it.
bool RecordingAds::isSubscribed(std::string_view name) const { return inner_.isSubscribed(name); }

void RecordingAds::subscribeReceived(std::string_view name, std::function<void()> handler) {
    calls.push_back("subscribe " + std::string(name));
    inner_.subscribeReceived(name, std::move(handler));
}

void RecordingAds::fetch() {
    calls.push_back("fetch");
    inner_.fetch();
}

void RecordingAds::show() {
    calls.push_back("show");
    inner_.show();
}

DesktopGame::DesktopGame(std::vector<std::string> args) {
    // The lookup handed over answers nothing for every name, so the settings depend on args alone
    // and not on the machine running the test.
    SettingsResult settings = readSettings(args, [](std::string_view) { return std::nullopt; });
    EXPECT_TRUE(settings.start) << settings.error;
    DesktopHooks hooks;
    hooks.opener = FakeOpener::kProgram;
    hooks.errors = [this](const std::string& line) { errors.push_back(line); };
    hooks.trace = [this](const std::string& line) { trace.push_back(line); };
    hooks.seed = 7;
    host_ = std::make_unique<DesktopServices>(settings.options, sound_, std::move(hooks));
    ads_ = std::make_unique<RecordingAds>(host_->ads());
    Services& s = host_->services();
    // The game gets the host's services with only the advert entry swapped for the recorder. The
    // host, the recorder, this table and the game are built in that order and destroyed in
    // reverse, so the game never outlives what it refers to.
    services_ = std::make_unique<Services>(
        Services{s.sound, s.app, s.browser, *ads_, s.rating, s.random, s.trace, s.settings});
    game_ = std::make_unique<Game>(*services_);
}

void DesktopGame::frame(double seconds) {
    host_->advance(seconds, stage());
    // blocksGame() is asked after the advance, so an advert that appears in this frame already
    // holds back this frame's tick.
    if (!host_->blocksGame()) stage().tick();
}

void DesktopGame::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

bool DesktopGame::framesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
        const AdCardModel& card = host_->ads().card();
        // The card is closed only once its button works, so closeAdvert() runs no waiting frames
        // of its own and limit still bounds the time.
        if (closeAdverts && card.visible && card.closeActive()) closeAdvert();
        frame();
    }
    // Asked once more, so a condition met by the very last frame counts as success.
    return done();
}

void DesktopGame::closeAdvert() {
    const AdCardModel& card = host_->ads().card();
    ASSERT_TRUE(card.visible) << "no advert to close";
    // card refers to the live model, so each frame's change is seen here. A hundred frames are
    // about 4.2 seconds, roughly twice the card's delay.
    for (int i = 0; i < 100 && !card.closeActive(); ++i) frame();
    const Rect& b = card.closeButton;
    tapAt({b.x + b.w / 2, b.y + b.h / 2});
    ASSERT_FALSE(card.visible) << "the close button did not close the card";
}

void DesktopGame::tapAt(Point p) {
    if (!host_->pointerMove(p)) stage().pointerMove(p);
    if (!host_->pointerDown(p)) stage().pointerDown(p);
    if (!host_->pointerUp(p)) stage().pointerUp(p);
}

void DesktopGame::key(Key k) {
    KeyEvent e;
    e.key = k;
    if (!host_->keyDown(e)) stage().keyDown(e);
}

Point DesktopGame::centreOf(std::string_view path) {
    ClipRef c = at(path);
    EXPECT_TRUE(c) << "nothing at " << path;
    std::optional<Box> b = c ? stage().stageBounds(c.id()) : std::nullopt;
    EXPECT_TRUE(b) << path << " has no extent";
    // A function returning a value cannot use ASSERT, so the failure is recorded above and an
    // empty box is never read.
    if (!b) return {};
    return {(b->x0 + b->x1) / 2, (b->y0 + b->y1) / 2};
}

void DesktopGame::click(std::string_view path) {
    ClipRef c = at(path);
    ASSERT_TRUE(c) << "nothing at " << path;
    // The event goes straight to the clip, past the overlays, so it arrives even while an advert
    // covers the game.
    stage().dispatch(c.id(), PointerEvent::Click);
}

std::string DesktopGame::screen() {
    const int f = campaignFrame();
    // Odd campaign frames are levels and even ones markets: 1 is Levelis1, 2 is turgus1, 3 is
    // Levelis2.
    if (f % 2 == 1) return "AppRoot/Zaidimas/Levelis" + std::to_string((f + 1) / 2);
    return "AppRoot/Zaidimas/turgus" + std::to_string(f / 2);
}

void DesktopGame::endLevel(int points) {
    const std::string level = screen();
    ASSERT_TRUE(at(level + "/Score")) << "no level on screen at " << level;
    at(level + "/Score").setText(pointsText(points));
    const bool ended = framesUntil(
        [&] {
            for (const char* board : {"/MadeIt", "/Lentele", "/finalas"}) {
                ClipRef b = at(level + board);
                // A level need not hold all three boards, so a missing one is skipped. A board
                // that has left frame 1 means the level is over.
                if (b && b.currentFrame() != 1) return true;
            }
            return false;
        },
        kLevelFrames);
    ASSERT_TRUE(ended) << level << " never ended";
}

void DesktopGame::winLevel() {
    // Read before the level ends, since the wait below looks for a change from this frame. The
    // score is set to exactly the goal.
    const int before = campaignFrame();
    endLevel(parsePoints(at(screen() + "/Goal").text()));
    ASSERT_TRUE(framesUntil([&] { return campaignFrame() != before; }, kBoardFrames))
        << "the level-complete clip never moved the campaign on";
}

}  // namespace bc::desktop::testing
