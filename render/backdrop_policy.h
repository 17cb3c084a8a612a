#pragma once
// Which leading commands of the draw list are still scenery, worth keeping drawn in a
// backdrop that each redraw starts from: those that stood still through kSteadyUpdates
// updates in a row. Every backend asks this one rule and keeps the pixels its own way.
//
// A backend that can redraw a few places from the list may take holes: a few small
// commands among the scenery that keep changing (a sun that pulses) are left out of the
// backdrop rather than ending it, and it redraws the list's leading commands where they
// stand each time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/draw_list.h"

namespace bc {

class BackdropPolicy {
public:
    // Updates after which commands that stood still all along go into the backdrop.
    static constexpr int kSteadyUpdates = 24;
    // A backdrop is drawn again to hold more only when it gains at least this many.
    static constexpr std::size_t kBackdropGrowth = 8;
    // With holes: at most this many commands, covering at most this share of the stage
    // together, so that redrawing them stays cheaper than drawing the scenery they sit in;
    // a backdrop whose holes have grown to twice that is dropped.
    static constexpr std::size_t kMaxHoles = 64;
    static constexpr double kHoleShare = 1.0 / 8;

    struct Change {
        bool dropped = false;  // the list no longer starts with what the backdrop shows
        // The backdrop is to be drawn afresh with count() commands: more of them, or fewer
        // where the list stopped starting with all it showed.
        bool grown = false;
        // With grown, whether its pixels change anywhere; if not, only within
        // changedAreas(): where the commands it takes in or lets go stand (a bird at rest
        // in the scenery that takes off, and lands again).
        bool whole = false;
    };

    explicit BackdropPolicy(bool withHoles = false) : withHoles_(withHoles) {}

    // Once per drawn list; `drawn` is the list drawn before it, or null when everything is
    // drawn afresh.
    Change update(const DrawList& list, const DrawList* drawn);
    // How many leading commands the backdrop holds (0: none), holes included.
    std::size_t count() const { return count_; }
    // The commands below count() left out of the backdrop, in order.
    const std::vector<std::uint32_t>& holes() const { return holes_; }
    // After an update that grew the backdrop but not whole: outside these stage boxes it
    // shows what it showed before.
    const std::vector<Box>& changedAreas() const { return changedAreas_; }
    // No backdrop, e.g. when the backend could not keep one or the canvas changed size.
    void drop() {
        count_ = 0;
        holes_.clear();
        shownIn_ = 0;
    }

private:
    // How many leading commands of list line up with other's, all the same but for
    // changed ones (added to changed, kept in order) while there may be more holes.
    std::size_t steadyPart(const DrawList& list, const DrawList& other, std::size_t limit,
                           std::vector<std::uint32_t>& changed) const;
    // How many of the backdrop's commands the list still starts with (holes aside); drawn
    // as for update.
    std::size_t shownPrefix(const DrawList& list, const DrawList* drawn) const;
    bool stillShown(const DrawList& list, const DrawList* drawn) const;
    // The share of the stage that commands `holes` of list cover, as the areas they are
    // redrawn in.
    double holeShare(const DrawList& list, std::span<const std::uint32_t> holes) const;
    // Before the backdrop first changes in an update: what it showed until then.
    void keepWhatWasShown();
    // Where the commands that went into the backdrop or out of it since keepWhatWasShown
    // stand (as the list draws them, or as the backdrop drew them).
    void findChangedAreas(const DrawList& list);

    bool withHoles_;
    DrawList shown_;  // the first count_ commands of the list the backdrop shows
    std::size_t count_ = 0;
    // The serial of the last list found to start with all the backdrop shows: what a list
    // copied from it unchanged shows too.
    std::uint64_t shownIn_ = 0;
    std::vector<std::uint32_t> holes_;
    std::size_t steadyPrefix_ = SIZE_MAX;  // least steady part of consecutive updates
    std::vector<std::uint32_t> changed_;   // what changed within it meanwhile
    mutable std::vector<Box> areas_;       // holeShare's, kept so a frame allocates nothing
    // What the backdrop showed before the update that changed it, and where it changed.
    bool kept_ = false;
    std::vector<Box> wasBounds_;  // of the commands it showed
    std::size_t wasCount_ = 0;
    std::vector<std::uint32_t> wasHoles_;
    std::vector<Box> changedAreas_;
    int steadyUpdates_ = 0;
};

}  // namespace bc
