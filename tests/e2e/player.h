#pragma once
// A scripted player: plays whole games through the runtime the way a person would, by
// watching the rope and pressing Down when it points at the best catch in reach.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "platform/headless_services.h"

namespace bc::testing {

// How well a scripted player aims: it fires once the rope points at a catch worth at least
// `choosiness` of the best one in reach, and, when `lateTicks` is set, presses one to
// `lateTicks` updates after seeing it (a different delay each time, so that it does not
// repeat the same miss).
struct Skill {
    double choosiness = 0.9;
    int lateTicks = 0;
};
inline constexpr Skill kStrong{};
inline constexpr Skill kWeak{0.7, 4};

struct LevelResult {
    int level = 0;
    int points = 0;  // run total when the level ended
    int goal = 0;    // the run total the level asked for
};

class Player {
public:
    explicit Player(std::uint64_t seed, Skill skill = kStrong);

    Stage& stage() { return game_->stage(); }
    HeadlessServices& services() { return services_; }
    ClipRef campaign() { return stage().find("AppRoot/Zaidimas"); }

    void tick(int n = 1);
    void click(const std::string& path);
    // Plays from the menu, buying nothing, until the game is won or lost, lastLevel has
    // ended, or maxTicks pass.
    void playGame(int maxTicks, int lastLevel = 12);
    // Plays one tick of a level: fires when the rope points at the best catch.
    void playLevelTick();

    const std::vector<LevelResult>& results() const { return results_; }
    bool won() { return campaign() && campaign().currentFrame() == 24; }
    bool lost();

private:
    double rateAt(double angle) const;
    void note(int level, int points);
    bool pressWhenDue();

    Skill skill_;
    HeadlessServices services_;
    std::unique_ptr<Game> game_;
    std::vector<LevelResult> results_;
    int lastFrame_ = 0;
    bool resting_ = false;
    int pressIn_ = -1;  // updates until a decided press, or -1
    std::mt19937 reactions_;
    std::map<int, double> rates_;  // points per tick of a shot at each angle of the swing
};

}  // namespace bc::testing
