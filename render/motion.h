#pragma once
// Smooth motion between ticks, for drawing only: the rules move clips 24 times a second,
// the screen shows in-between positions at its own rate. Where a clip jumps (a new
// placement, a frame jump, or a move too big to be motion) it snaps instead of sweeping.
#include <cstdint>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace bc {

class Stage;

class MotionSmoother {
public:
    // Remembers where every shown clip stands; call just before each tick.
    void capture(const Stage& stage);
    // Forgets every position, so the next frames draw the tree as it stands.
    void clear();
    // The transform to draw for clip when a fraction t (0 to 1) of the time from the
    // captured tick to the current one has passed.
    Transform at(const Clip& clip, double t) const;

    // Bigger steps in one tick are jumps, not motion.
    static constexpr double kSnapDistance = 80;  // in the parent's coordinates
    static constexpr double kSnapRotation = 45;  // degrees
    static constexpr double kSnapScale = 1.0;

private:
    struct Seen {
        std::uint64_t capture = 0;  // which capture saw it
        std::uint32_t generation = 0;
        unsigned jumps = 0;
        ClipId parent;  // a clip moved to another parent has a new frame of reference
        Transform transform;
    };
    void captureClip(const Stage& stage, const Clip& clip);

    std::vector<Seen> seen_;  // by clip index
    std::uint64_t captures_ = 0;
};

}  // namespace bc
