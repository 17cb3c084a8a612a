#pragma once
// Whole games played by the headless driver's scripted player, with the points each level
// ended on.
#include <memory>
#include <string>
#include <vector>

#include "app/common/game.h"
#include "app/script/autoplayer.h"
#include "platform/headless_services.h"

namespace bc::testing {

inline constexpr AimSkill kStrong{};
inline constexpr AimSkill kWeak{0.7, 4};

struct LevelResult {
    int level = 0;
    int points = 0;  // run total when the level ended
    int goal = 0;    // the run total the level asked for
};

class Player {
public:
    explicit Player(std::uint64_t seed, AimSkill skill = kStrong);

    Stage& stage() { return game_->stage(); }
    HeadlessServices& services() { return services_; }
    ClipRef campaign() { return stage().find("AppRoot/Zaidimas"); }

    void tick(int n = 1);
    void click(const std::string& path);
    // Plays from the menu, buying nothing, until the game is won or lost, lastLevel has
    // ended, or maxTicks pass.
    void playGame(int maxTicks, int lastLevel = 12);

    const std::vector<LevelResult>& results() const { return results_; }
    bool won() { return campaign() && campaign().currentFrame() == 24; }
    bool lost();

private:
    void note(int level, int points);

    HeadlessServices services_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<AutoPlayer> player_;
    std::vector<LevelResult> results_;
    int lastFrame_ = 0;
};

}  // namespace bc::testing
