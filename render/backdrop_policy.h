#pragma once
// Which leading commands of the draw list are still scenery, worth keeping drawn in a
// backdrop that each redraw starts from: those that stood still through kSteadyUpdates
// updates in a row. Every backend asks this one rule and keeps the pixels its own way.
#include <cstddef>
#include <cstdint>

#include "render/draw_list.h"

namespace bc {

class BackdropPolicy {
public:
    // Updates after which commands that stood still all along go into the backdrop.
    static constexpr int kSteadyUpdates = 24;
    // A backdrop is drawn again to hold more only when it gains at least this many.
    static constexpr std::size_t kBackdropGrowth = 8;

    struct Change {
        bool dropped = false;  // the list no longer starts with what the backdrop shows
        bool grown = false;    // the backdrop is to be drawn afresh with count() commands
    };

    // Once per drawn list; `drawn` is the list drawn before it, or null when everything is
    // drawn afresh.
    Change update(const DrawList& list, const DrawList* drawn);
    // How many leading commands the backdrop holds (0: none).
    std::size_t count() const { return count_; }
    // No backdrop, e.g. when the backend could not keep one or the canvas changed size.
    void drop() { count_ = 0; }

private:
    DrawList shown_;  // the list whose first count_ commands the backdrop shows
    std::size_t count_ = 0;
    std::size_t steadyPrefix_ = SIZE_MAX;  // least common prefix of consecutive updates
    int steadyUpdates_ = 0;
};

}  // namespace bc
