/*
 * Plays a whole headless game with a scripted player and records the run total at the end of each
 * level. After the start click, playGame reads the campaign's frame, notes a level that ended,
 * then lets the player act before one stage tick. The frame seen in the previous pass is kept to
 * detect the change.
 */
#include "tests/e2e/player.h"

#include "campaign/run_state.h"
#include "level/level.h"
#include "level/level_table.h"

namespace bc::testing {

namespace {
HeadlessOptions quiet(std::uint64_t seed) {
    HeadlessOptions o;
    o.seed = seed;
    return o;
}

}  // namespace

Player::Player(std::uint64_t seed, AimSkill skill) : services_(quiet(seed)) {
    game_ = std::make_unique<Game>(services_.services());
    player_ = std::make_unique<AutoPlayer>(stage(), skill, static_cast<std::uint32_t>(seed));
}

void Player::tick(int n) {
    for (int i = 0; i < n; ++i) stage().tick();
}

void Player::click(const std::string& path) {
    ClipRef c = stage().find(path);
    stage().dispatch(c.id(), PointerEvent::Click);
}

// A miss board past its first frame means the level is lost; with no level on screen the answer is
// false.
bool Player::lost() {
    ClipRef level = levelOnScreen(stage());
    Level* l = level.as<Level>();
    if (!l) return false;
    ClipRef board = level.child(std::string(l->row().missBoard));
    return board && board.currentFrame() > 1;
}

void Player::note(int level, int points) {
    results_.push_back({level, points, levelTable()[level - 1].goal});
}

void Player::playGame(int maxTicks, int lastLevel) {
    click("AppRoot/menustart/go");
    for (int t = 0; t < maxTicks; ++t) {
        ClipRef campaign = this->campaign();
        if (!campaign) return;
        const RunState& run = campaign.as<RunStateHolder>()->runState();
        // Level n plays on frame 2n-1, so leaving frame 7 notes level 4. lastFrame_ starts at 0,
        // which is even, so entering frame 1 notes nothing.
        int frame = campaign.currentFrame();
        // The level that just ended handed its points to the run state.
        if (frame != lastFrame_ && lastFrame_ % 2 == 1) note((lastFrame_ + 1) / 2, run.Score);
        lastFrame_ = frame;
        // A lost level stays on its frame, so the check above misses it; the return below keeps it
        // from being noted twice.
        if (lost()) note((frame + 1) / 2, run.Score);
        if (won() || lost() || static_cast<int>(results_.size()) >= lastLevel) return;
        player_->step();
        tick();
    }
}

}  // namespace bc::testing
