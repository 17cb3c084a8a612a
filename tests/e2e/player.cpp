#include "tests/e2e/player.h"

#include <cmath>

#include "campaign/run_state.h"
#include "level/item.h"
#include "level/level.h"

namespace bc::testing {

namespace {
HeadlessOptions quiet(std::uint64_t seed) {
    HeadlessOptions o;
    o.seed = seed;
    return o;
}

ClipRef currentLevel(Stage& stage) {
    ClipRef campaign = stage.find("AppRoot/Zaidimas");
    int frame = campaign.currentFrame();
    if (frame < 1 || frame > 23 || frame % 2 == 0) return {};
    return campaign.child("Levelis" + std::to_string((frame + 1) / 2));
}
}  // namespace

Player::Player(std::uint64_t seed) : services_(quiet(seed)) {
    game_ = std::make_unique<Game>(services_.services());
}

void Player::tick(int n) {
    for (int i = 0; i < n; ++i) stage().tick();
}

void Player::click(const std::string& path) {
    ClipRef c = stage().find(path);
    stage().dispatch(c.id(), PointerEvent::Click);
}

bool Player::lost() {
    ClipRef level = currentLevel(stage());
    Level* l = level.as<Level>();
    if (!l) return false;
    ClipRef board = level.child(std::string(l->row().missBoard));
    return board && board.currentFrame() > 1;
}

// Points per tick of the first item the rope would meet at this angle.
double Player::rateAt(double angle) const {
    Stage& s = game_->stage();
    ClipRef level = currentLevel(s);
    Level* l = level.as<Level>();
    ClipRef rope = level.path("Gaudytojas/Sniuras");
    if (!l || !rope) return 0;
    Point pivot = rope.localToStage({0, 0});
    double rad = angle * 3.14159265358979 / 180;
    Point dir{-std::sin(rad), std::cos(rad)};
    const RunState& run = level.parent().as<RunStateHolder>()->runState();
    for (double d = 100; d < 900; d += 4) {
        Point p{pivot.x + dir.x * d, pivot.y + dir.y * d};
        if (p.x < 0 || p.x > 800 || p.y > 480) return 0;
        for (ClipId id : l->Priesai) {
            ClipRef item = s.ref(id);
            Item* it = item.as<Item>();
            if (!it || item.currentLabel() == "tuscia" || !item.child("vista").hitTest(p)) continue;
            double value = it->Kaina;
            if (it->Kas == "Kiausinis" && run.Kiausis) value *= 2;
            if (it->Kas == "Deze") value = 40;
            if (it->Kas == "Medis") return -1;
            double back = std::abs(it->greitis) * (run.Kolba ? 2 : 1);
            double ticks = (d - 100) / 30 + (back > 0 ? (d - 100) / back : 1e9) + 3;
            return value / ticks;
        }
    }
    return 0;
}

void Player::playLevelTick() {
    ClipRef level = currentLevel(stage());
    Level* l = level.as<Level>();
    if (!l || l->Timeris <= 0 || l->Timeris >= 1440) {
        resting_ = false;  // the next level is looked at afresh
        return;
    }
    ClipRef machine = level.child("Gaudytojas");
    bool resting = l->TraukimoGreitis == 0 && l->SukiojimoGreitis != 0 &&
                   machine.frameLabel() != "sauna" && !l->Traukia;
    if (!resting) {
        resting_ = false;
        return;
    }
    double angle = level.path("Gaudytojas/Sniuras").rotation();
    // Items stand still while the rope swings, so one look per rest is enough.
    if (!resting_) {
        rates_.clear();
        for (double a = angle - 3 * 48; a <= angle + 3 * 48; a += 3)
            if (a >= -75 && a <= 75) rates_[static_cast<int>(std::lround(a))] = rateAt(a);
    }
    resting_ = true;
    double best = 0;
    for (const auto& [a, r] : rates_) best = std::max(best, r);
    auto now = rates_.find(static_cast<int>(std::lround(angle)));
    if (best > 0 && now != rates_.end() && now->second >= best * 0.9) {
        resting_ = false;
        KeyEvent down{Key::Down, 0};
        stage().keyDown(down);
    }
}

void Player::playGame(int maxTicks) {
    click("AppRoot/menustart/go");
    for (int t = 0; t < maxTicks; ++t) {
        ClipRef campaign = this->campaign();
        if (!campaign) return;
        int frame = campaign.currentFrame();
        if (frame != lastFrame_ && lastFrame_ % 2 == 1) {
            // The level that just ended handed its points to the run state.
            const RunState& run = campaign.as<RunStateHolder>()->runState();
            int level = (lastFrame_ + 1) / 2;
            results_.push_back({level, run.Score, 0});
        }
        lastFrame_ = frame;
        if (won() || lost()) {
            if (lost()) {
                results_.push_back({(frame + 1) / 2,
                                    campaign.as<RunStateHolder>()->runState().Score, 0});
            }
            return;
        }
        if (frame % 2 == 0) {
            click("AppRoot/Zaidimas/turgus" + std::to_string(frame / 2) + "/button_2");
        } else {
            playLevelTick();
        }
        tick();
    }
}

}  // namespace bc::testing
