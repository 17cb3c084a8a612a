#pragma once
// Lentele (every level) and finalas (level 12): the board shown when a goal is missed.
#include "platform/behaviour.h"

namespace bc {

class GameOverBoard : public Behaviour {
public:
    // ownPoints: the board has a points field of its own besides its panel's.
    GameOverBoard(Stage& stage, ClipId self, bool ownPoints)
        : Behaviour(stage, self), ownPoints_(ownPoints) {}

    static constexpr int kEntryFrame = 2;
    static constexpr int kLastFrame = 52;

    void frameScript(int frame) override;

private:
    bool ownPoints_;
};

}  // namespace bc
