#pragma once
// A scripted player: plays whole games through the runtime the way a person would, by
// watching the rope and pressing Down when it points at the best catch in reach.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "platform/headless_services.h"

namespace bc::testing {

struct LevelResult {
    int level = 0;
    int points = 0;  // run total when the level ended
    int goal = 0;
};

class Player {
public:
    explicit Player(std::uint64_t seed);

    Stage& stage() { return game_->stage(); }
    HeadlessServices& services() { return services_; }
    ClipRef campaign() { return stage().find("AppRoot/Zaidimas"); }

    void tick(int n = 1);
    void click(const std::string& path);
    // Plays from the menu until the game is won, lost, or maxTicks pass.
    void playGame(int maxTicks);
    // Plays one tick of a level: fires when the rope points at the best catch.
    void playLevelTick();

    const std::vector<LevelResult>& results() const { return results_; }
    bool won() { return campaign() && campaign().currentFrame() == 24; }
    bool lost();

private:
    double rateAt(double angle) const;

    HeadlessServices services_;
    std::unique_ptr<Game> game_;
    std::vector<LevelResult> results_;
    int lastFrame_ = 0;
    bool resting_ = false;
    std::map<int, double> rates_;  // points per tick of a shot at each angle of the swing
};

}  // namespace bc::testing
