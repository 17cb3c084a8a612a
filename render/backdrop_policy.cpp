#include "render/backdrop_policy.h"

#include <algorithm>

#include "render/stage_size.h"

namespace bc {

namespace {

bool lineUp(const DrawCommand& a, const DrawCommand& b) {
    return a.group == b.group && a.ordinal == b.ordinal;
}

}  // namespace

double BackdropPolicy::holeShare(const DrawList& list, std::span<const std::uint32_t> holes) const {
    areas_.clear();
    for (std::uint32_t i : holes) addArea(areas_, list.commands()[i].bounds);
    double area = 0;
    for (const Box& b : areas_) area += b.width() * b.height();
    return area / (double(kDrawWidth) * kDrawHeight);
}

std::size_t BackdropPolicy::steadyPart(const DrawList& list, const DrawList& other,
                                       std::size_t limit,
                                       std::vector<std::uint32_t>& changed) const {
    if (!withHoles_) return list.commonPrefix(other, limit);
    const auto& a = list.commands();
    const auto& b = other.commands();
    std::size_t n = std::min({a.size(), b.size(), limit});
    auto next = changed.begin();
    for (std::size_t i = 0; i < n; ++i) {
        if (!lineUp(a[i], b[i])) return i;
        while (next != changed.end() && *next < i) ++next;
        if (next != changed.end() && *next == i) continue;  // a hole already
        if (list.copiedFrom(i, other, i) || list.sameCommand(i, other, i)) continue;
        if (changed.size() >= kMaxHoles) return i;
        next = changed.insert(next, std::uint32_t(i));
        // Past the holes' share the rest cannot be kept: no need to look further.
        if (holeShare(list, {changed.data(),
                             static_cast<std::size_t>(next - changed.begin()) + 1}) > kHoleShare) {
            changed.erase(next);
            return i;
        }
    }
    return n;
}

std::size_t BackdropPolicy::shownPrefix(const DrawList& list, const DrawList* drawn) const {
    const bool fromShown = drawn && shownIn_ && drawn->serial() == shownIn_;
    const auto& a = list.commands();
    const auto& b = shown_.commands();
    const std::size_t n = std::min(count_, a.size());
    auto hole = holes_.begin();
    for (std::size_t i = 0; i < n; ++i) {
        if (!lineUp(a[i], b[i])) return i;
        if (hole != holes_.end() && *hole == i) {
            ++hole;
            continue;
        }
        if (fromShown && list.copiedFrom(i, *drawn, i)) continue;
        if (!list.sameCommand(i, shown_, i)) return i;
    }
    return n;
}

bool BackdropPolicy::stillShown(const DrawList& list, const DrawList* drawn) const {
    return shownPrefix(list, drawn) == count_ &&
           (holes_.empty() || holeShare(list, holes_) <= 2 * kHoleShare);
}

void BackdropPolicy::keepWhatWasShown() {
    if (kept_) return;
    kept_ = true;
    wasCount_ = count_;
    wasHoles_ = holes_;
    wasBounds_.clear();
    for (const DrawCommand& c : shown_.commands()) wasBounds_.push_back(c.bounds);
}

void BackdropPolicy::findChangedAreas(const DrawList& list) {
    changedAreas_.clear();
    auto inIt = [](std::size_t i, std::size_t count, const std::vector<std::uint32_t>& holes) {
        return i < count && !std::binary_search(holes.begin(), holes.end(), std::uint32_t(i));
    };
    // What stayed in it is the same in both (the list still starts with what it showed).
    for (std::size_t i = 0; i < std::max(wasCount_, count_); ++i) {
        const bool was = inIt(i, wasCount_, wasHoles_), is = inIt(i, count_, holes_);
        if (was != is) addArea(changedAreas_, was ? wasBounds_[i] : list.commands()[i].bounds);
    }
}

BackdropPolicy::Change BackdropPolicy::update(const DrawList& list, const DrawList* drawn) {
    Change change;
    kept_ = false;
    if (count_ && stillShown(list, drawn)) {
        shownIn_ = list.serial();
    } else if (count_) {
        // What still lines up has stood still all along: the backdrop keeps that much and is
        // drawn again at once, rather than gone until the next steady stretch (a bird at rest
        // in it that takes off would leave the land to be drawn every frame till then).
        std::size_t keep = shownPrefix(list, drawn);
        std::erase_if(holes_, [keep](std::uint32_t h) { return h >= keep; });
        while (!holes_.empty() && holes_.back() + 1 == keep) {
            holes_.pop_back();
            --keep;
        }
        keepWhatWasShown();
        if (keep > 0 && keep < count_ &&
            (holes_.empty() || holeShare(list, holes_) <= 2 * kHoleShare)) {
            count_ = keep;
            shown_.assignFirst(list, count_);
            shownIn_ = list.serial();
            change.grown = true;
        } else {
            drop();
            change.dropped = true;
        }
    }
    if (drawn) {
        steadyPrefix_ = steadyPart(list, *drawn, steadyPrefix_, changed_);
    } else {
        steadyPrefix_ = 0;
    }
    std::erase_if(changed_, [this](std::uint32_t i) { return i >= steadyPrefix_; });
    if (++steadyUpdates_ >= kSteadyUpdates) {
        std::size_t steady = std::min(steadyPrefix_, list.size());
        // Holes while they stay small together; the first one too many ends the backdrop.
        std::vector<std::uint32_t> holes;
        for (std::uint32_t i : changed_) {
            if (i >= steady) break;
            holes.push_back(i);
            if (holeShare(list, holes) > kHoleShare) {
                holes.pop_back();
                steady = i;
                break;
            }
        }
        // A hole at the end would only be drawn again each time.
        while (!holes.empty() && holes.back() + 1 == steady) {
            holes.pop_back();
            --steady;
        }
        if (steady > 0 && (count_ == 0 ? steady : steady >= count_ + kBackdropGrowth)) {
            keepWhatWasShown();
            count_ = steady;
            holes_ = std::move(holes);
            shown_.assignFirst(list, count_);
            shownIn_ = list.serial();
            change.grown = true;
        }
        steadyPrefix_ = SIZE_MAX;
        changed_.clear();
        steadyUpdates_ = 0;
    }
    if (change.grown) {
        change.whole = change.dropped || wasCount_ == 0;
        if (!change.whole) findChangedAreas(list);
    }
    return change;
}

}  // namespace bc
