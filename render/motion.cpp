/*
 * Blends clips between ticks: capture stamps each shown clip's transform with a running number,
 * and at goes from there to the present transform, or returns the present one when the stamp or
 * the clip's identity no longer fits.
 */
#include "render/motion.h"

#include <cmath>

#include "platform/stage.h"

namespace bc {

void MotionSmoother::capture(const Stage& stage) {
    ++captures_;
    if (const Clip* top = stage.get(stage.top())) captureClip(stage, *top);
}

void MotionSmoother::captureClip(const Stage& stage, const Clip& clip) {
    // A hidden clip and its children keep an older stamp, so they snap into place when shown
    // again.
    if (!clip.visible) return;
    if (seen_.size() <= clip.id.index) seen_.resize(clip.id.index + 1);
    seen_[clip.id.index] = {captures_, clip.id.generation, clip.jumps, clip.parent, clip.transform};
    for (ClipId child : clip.children)
        if (const Clip* c = stage.get(child)) captureClip(stage, *c);
}

void MotionSmoother::clear() {
    seen_.clear();
    ++captures_;
}

Transform MotionSmoother::at(const Clip& clip, double t) const {
    const Transform& now = clip.transform;
    if (t >= 1 || clip.id.index >= seen_.size()) return now;
    const Seen& s = seen_[clip.id.index];
    if (s.capture != captures_ || s.generation != clip.id.generation || s.jumps != clip.jumps ||
        s.parent != clip.parent)
        return now;
    const Transform& was = s.transform;
    // A move of 60 by 60 is about 85 long, past 80, so it snaps though neither axis would alone.
    if (std::hypot(now.x - was.x, now.y - was.y) > kSnapDistance ||
        std::fabs(now.rotation - was.rotation) > kSnapRotation ||
        std::fabs(now.scaleX - was.scaleX) > kSnapScale ||
        std::fabs(now.scaleY - was.scaleY) > kSnapScale)
        return now;
    return Transform::lerp(was, now, t < 0 ? 0 : t);
}

}  // namespace bc
