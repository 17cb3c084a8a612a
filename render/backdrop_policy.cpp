#include "render/backdrop_policy.h"

#include <algorithm>

namespace bc {

BackdropPolicy::Change BackdropPolicy::update(const DrawList& list, const DrawList* drawn) {
    Change change;
    if (count_ && list.commonPrefix(shown_, count_) < count_) {
        count_ = 0;
        change.dropped = true;
    }
    steadyPrefix_ = std::min(steadyPrefix_, drawn ? list.commonPrefix(*drawn) : 0);
    if (++steadyUpdates_ >= kSteadyUpdates) {
        std::size_t steady = std::min(steadyPrefix_, list.size());
        if (steady > 0 && (count_ == 0 ? steady : steady >= count_ + kBackdropGrowth)) {
            count_ = steady;
            shown_ = list;
            change.grown = true;
        }
        steadyPrefix_ = SIZE_MAX;
        steadyUpdates_ = 0;
    }
    return change;
}

}  // namespace bc
