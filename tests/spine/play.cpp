/*
 * Drives a headless game by clip path: the input helpers look a path up on the stage and dispatch
 * the event to the clip found there. The level helpers shorten play by writing a level's Score
 * text, then tick until a board moves and the campaign frame changes. Level and market paths are
 * worked out from that frame, so go() or a helper built on it has to run first.
 */
#include "tests/spine/play.h"

#include <gtest/gtest.h>

#include "campaign/points_text.h"
#include "platform/stage.h"

namespace spine {

namespace {
class Collect : public bc::FieldWriter {
public:
    explicit Collect(Fields& out) : out_(out) {}
    void field(std::string_view name, const bc::FieldValue& value) override {
        out_[std::string(name)] = value;
    }

private:
    Fields& out_;
};

bool hasPrefix(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

// services_ is declared before game_, so it is built first and destroyed last; the game holds
// services that outlive it.
Play::Play(bc::HeadlessOptions options)
    : services_(std::make_unique<bc::HeadlessServices>(std::move(options))),
      game_(std::make_unique<bc::Game>(services_->services())) {}

bc::HeadlessOptions Play::arm() {
    bc::HeadlessOptions o;
    o.cpu = "ARM";
    return o;
}

bc::HeadlessOptions Play::noAds() {
    bc::HeadlessOptions o;
    o.adsSupported = false;
    return o;
}

void Play::tick(int n) {
    for (int i = 0; i < n; ++i) stage().tick();
}

// The condition is tested before each tick and once more after the last, so one that already holds
// costs no tick.
bool Play::tickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        stage().tick();
    }
    return done();
}

void Play::press(bc::Key key) {
    bc::KeyEvent e;
    e.key = key;
    stage().keyDown(e);
}

// A failed ASSERT returns from this helper only; the calling test runs on, marked as failed.
void Play::click(std::string_view path) {
    bc::ClipRef c = at(path);
    ASSERT_TRUE(c) << "nothing at " << path;
    stage().dispatch(c.id(), bc::PointerEvent::Click);
}

void Play::over(std::string_view path) {
    bc::ClipRef c = at(path);
    ASSERT_TRUE(c) << "nothing at " << path;
    stage().dispatch(c.id(), bc::PointerEvent::Over);
}

void Play::out(std::string_view path) {
    bc::ClipRef c = at(path);
    ASSERT_TRUE(c) << "nothing at " << path;
    stage().dispatch(c.id(), bc::PointerEvent::Out);
}

void Play::adReceived() {
    stage().deliver([this] { services_->adReceived(); });
}

Fields Play::fields(std::string_view path) {
    Fields out;
    Collect collect(out);
    if (bc::Behaviour* b = at(path).behaviour()) b->describe(collect);
    return out;
}

// Must return a reference even without a campaign, hence EXPECT and the static stand-by, which
// keeps whatever is written to it between calls.
bc::RunState& Play::run() {
    static bc::RunState none;
    auto* holder = at("AppRoot/Zaidimas").as<bc::RunStateHolder>();
    EXPECT_NE(holder, nullptr) << "no campaign on screen";
    return holder ? holder->runState() : none;
}

std::string Play::topOfDisplay() {
    const bc::Clip* top = stage().get(stage().top());
    if (!top || top->children.empty()) return "";
    return stage().ref(top->children.back()).name();
}

std::vector<std::string> Play::lines(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : services_->log()) {
        if (hasPrefix(l, prefix)) out.push_back(l);
    }
    return out;
}

int Play::count(std::string_view line) const {
    int n = 0;
    for (const std::string& l : services_->log()) n += l == line;
    return n;
}

// Odd campaign frames are levels and even ones markets: frame 5 gives Levelis3, frame 6 gives
// turgus3.
std::string Play::screen() {
    const int frame = campaignFrame();
    if (frame % 2 == 1) return "AppRoot/Zaidimas/Levelis" + std::to_string((frame + 1) / 2);
    return "AppRoot/Zaidimas/turgus" + std::to_string(frame / 2);
}

void Play::endLevel(int points) {
    const std::string level = screen();
    ASSERT_TRUE(at(level + "/Score")) << "no level on screen at " << level;
    at(level + "/Score").setText(bc::pointsText(points));
    const bool started = tickUntil(
        [&] {
            // A board counts as started once it leaves frame 1; a level need not have all three,
            // so missing ones are skipped.
            for (const char* board : {"/MadeIt", "/Lentele", "/finalas"}) {
                bc::ClipRef b = at(level + board);
                if (b && b.currentFrame() != 1) return true;
            }
            return false;
        },
        kLevelTicks);
    ASSERT_TRUE(started) << level << " never ended";
}

void Play::winLevel() {
    const int frame = campaignFrame();
    endLevel(goalOf(*this));
    ASSERT_TRUE(tickUntil([&] { return campaignFrame() != frame; }, kBoardTicks))
        << "the level-complete clip never moved the campaign on";
}

void Play::winLevelInto(int money, int scissors) {
    const int frame = campaignFrame();
    endLevel(goalOf(*this));
    // Set between the board's start and the frame change, because the market opens with the values
    // it finds then.
    run().Score = money;
    run().KiekZirkliu = scissors;
    ASSERT_TRUE(tickUntil([&] { return campaignFrame() != frame; }, kBoardTicks))
        << "the level-complete clip never moved the campaign on";
}

// For n = 3 this wins two levels and leaves two markets, taking the campaign frame from 1 to 5. No
// tick follows continueMarket, so the click itself must have moved the frame before winLevel reads
// it.
void Play::reachLevel(int n) {
    go();
    for (int k = 1; k < n; ++k) {
        winLevel();
        continueMarket();
    }
}

void Play::reachMarket(int n, int money, int scissors) {
    reachLevel(n);
    winLevelInto(money, scissors);
}

int goalOf(Play& p) { return bc::parsePoints(p.at(p.screen() + "/Goal").text()); }

}  // namespace spine
