#pragma once
// A scripted player for demos, screenshots and tests. Called between ticks, it plays as a
// person would: in a level it watches the rope and presses Down when it points at the
// best catch in reach; in a market it presses Continue. It never buys anything.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/common/screen.h"
#include "platform/clip_ref.h"
#include "platform/geometry.h"
#include "platform/services.h"

namespace bc {

class Stage;

// How well it aims: it fires once the rope points at a catch worth at least `choosiness`
// of the best one in reach, and, when `lateTicks` is set, presses one to `lateTicks`
// updates after seeing it (a different delay each time, so it does not repeat a miss).
struct AimSkill {
    double choosiness = 0.9;
    int lateTicks = 0;
};

class AutoPlayer {
public:
    explicit AutoPlayer(Stage& stage, AimSkill skill = {}, std::uint32_t seed = 1);

    // One look and at most one press or click; run it before each tick.
    void step();

private:
    // What a look at the field takes in: where the rope hangs from, where the tongs' grab
    // points sit on it, and each item still there, in the level's order.
    struct Target {
        ClipId body;
        std::optional<Box> reach;  // where a grab point can touch it at all
        bool tree = false;
        double value = 0;  // points it would bring
        double back = 0;   // how fast it would be reeled in
    };
    struct Field {
        Point pivot;
        double tongsX = 0;
        std::vector<Point> jaws;
        std::vector<Target> targets;
    };

    ClipRef campaign() const;
    ClipRef level() const;  // levelOnScreen, found again only when the campaign changes
    void playLevel();
    bool look(Field& field) const;
    double rateAt(const Field& field, double angle) const;
    bool pressWhenDue();

    Stage& stage_;
    AimSkill skill_;
    bool resting_ = false;
    int pressIn_ = -1;  // updates until a decided press, or -1
    SeededRandom reactions_;
    // Points per tick of a shot at each whole angle of the swing, from -kWidestAngle up, as
    // the last look rated them, and the best of them.
    static constexpr int kWidestAngle = 75;
    std::array<double, 2 * kWidestAngle + 1> rates_{};
    std::array<bool, 2 * kWidestAngle + 1> rated_{};
    double best_ = 0;
    mutable std::vector<const Target*> near_;  // rateAt's items near the shot's lines
    // What it looks at every step, found by name again only when a parent's children change.
    ChildLookup appRoot_{"AppRoot"};
    ChildLookup campaign_{"Zaidimas"};
    ChildLookup machine_{"Gaudytojas"};
    ChildLookup rope_{"Sniuras"};
    mutable ClipId levelCampaign_;  // the campaign level_ was found in
    mutable ClipId level_;
    mutable int levelFrame_ = -1;
    mutable std::uint32_t levelVersion_ = 0;
};

}  // namespace bc
