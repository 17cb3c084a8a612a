#pragma once
// What must hold after every tick of any game, however it is played. Each check returns
// the first rule found broken, worded for the report, or nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clip_id.h"

namespace bc {
class Stage;
}  // namespace bc

namespace bc::fuzz {

class Invariants {
public:
    // The game has just started (the menu shows); its counters become the baseline.
    explicit Invariants(Stage& stage);

    // After a tick or an input. `pointerInput`: the step pressed, released or clicked, so
    // a board's Again may have taken the game back to the menu.
    std::optional<std::string> check(bool pointerInput);

    std::uint64_t gamesEnded() const { return gamesEnded_; }
    // A board's Again button on screen at the last check, or "".
    const std::string& again() const { return again_; }

private:
    std::optional<std::string> campaign(bool pointerInput);
    std::optional<std::string> level();
    std::optional<std::string> texts();
    std::optional<std::string> clips();
    std::optional<std::string> menu();
    void walk();

    Stage& stage_;
    int campaignFrame_ = 0;  // 0: no campaign (the menu)
    std::string again_;
    std::vector<ClipId> shown_;        // every clip on the display at this check
    std::set<std::uint64_t> emptied_;  // items seen emptied, by clip id
    std::size_t menuTicks_, menuStageKeys_, menuAppKeys_;
    std::uint64_t gamesEnded_ = 0;
};

}  // namespace bc::fuzz
