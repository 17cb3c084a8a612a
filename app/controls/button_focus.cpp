#include "app/controls/button_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/insertion_sort.h"
#include "platform/stage.h"

namespace bc::controls {

namespace {

// Buttons whose centres lie this close in height read as one row.
constexpr double kRowSlack = 24;
// A move goes at least this far: a lit button's glow shifts its centre a little, which
// must not make its neighbours in the row seem to lie above or below it.
constexpr double kLeast = 20;

void collect(const Stage& stage, ClipId id, std::vector<ClipId>& out) {
    const Clip* c = stage.get(id);
    if (!c || !c->visible) return;
    if (stage.listens(id, PointerEvent::Click)) out.push_back(id);
    for (ClipId child : c->children) collect(stage, child, out);
}

Point centre(const Box& b) { return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}; }

}  // namespace

std::optional<Point> ButtonFocus::centreOf(ClipId id) const {
    std::optional<Box> b = stage_.stageBounds(id);
    if (!b) return std::nullopt;
    return centre(*b);
}

bool ButtonFocus::isButton(ClipId id) const {
    if (!stage_.get(id) || !stage_.shownOnStage(id) || !stage_.listens(id, PointerEvent::Click))
        return false;
    std::optional<Point> c = centreOf(id);
    return c && stage_.pick(*c) == id;
}

std::vector<ClipId> ButtonFocus::buttons() const {
    std::vector<ClipId> all;
    collect(stage_, stage_.top(), all);
    std::vector<std::pair<Point, ClipId>> found;
    for (ClipId id : all)
        if (isButton(id)) found.push_back({*centreOf(id), id});
    insertionSort(found, [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) > kRowSlack) return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<ClipId> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

void ButtonFocus::focus(ClipId id) {
    focused_ = id;
    if (std::optional<Point> c = centreOf(id)) lastCentre_ = *c;
    hover(shown_ ? id : ClipId{});
}

// A pointer over a button it was not over sees it leave before the next one is entered;
// the focus does the same, and leaves alone a button the pointer itself is over.
void ButtonFocus::hover(ClipId id) {
    if (id == hovered_) return;
    ClipId old = hovered_;
    hovered_ = {};
    if (stage_.get(old) && old != stage_.hovered()) send(old, PointerEvent::Out);
    if (stage_.get(id) && stage_.listens(id, PointerEvent::Over)) {
        hovered_ = id;
        if (id != stage_.hovered()) send(id, PointerEvent::Over);
    }
}

void ButtonFocus::send(ClipId target, PointerEvent kind) {
    if (onDispatch) onDispatch(target, kind);
    stage_.dispatch(target, kind);
}

void ButtonFocus::focusFirst(const std::vector<const char*>& preferred) {
    std::vector<ClipId> all = buttons();
    for (const char* name : preferred)
        for (ClipId id : all)
            if (stage_.get(id)->name == name) return focus(id);
    if (all.empty()) return clear();
    focus(all.front());
}

void ButtonFocus::move(Direction d) {
    refresh();
    std::optional<Point> from = centreOf(focused_);
    if (!from) return;
    // Buttons that way, scored by the distance along the way asked plus twice the distance
    // across it; those well off to the side count only when there is nothing else that way
    // (Continue below a row of goods, from the far end of the row).
    ClipId best;
    double bestScore = std::numeric_limits<double>::infinity();
    bool bestInLine = false;
    for (ClipId id : buttons()) {
        if (id == focused_) continue;
        Point c = *centreOf(id);
        double dx = c.x - from->x, dy = c.y - from->y;
        double along = d == Direction::Right  ? dx
                       : d == Direction::Left ? -dx
                       : d == Direction::Down ? dy
                                              : -dy;
        double across =
            (d == Direction::Left || d == Direction::Right) ? std::fabs(dy) : std::fabs(dx);
        if (along < kLeast) continue;
        const bool inLine = across <= 2 * along;
        const double score = along + 2 * across;
        if ((inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            bestScore = score;
            best = id;
            bestInLine = inLine;
        }
    }
    if (best.valid()) focus(best);
}

void ButtonFocus::step(int by) {
    refresh();
    std::vector<ClipId> all = buttons();
    if (all.empty()) return clear();
    auto it = std::find(all.begin(), all.end(), focused_);
    if (it == all.end()) return focus(all.front());
    const long n = long(all.size());
    const long at = ((it - all.begin()) + by % n + n) % n;
    focus(all[std::size_t(at)]);
}

bool ButtonFocus::press() {
    refresh();
    if (!focused_.valid()) return false;
    send(focused_, PointerEvent::Click);
    return true;
}

void ButtonFocus::refresh() {
    if (!focused_.valid() || isButton(focused_)) {
        if (focused_.valid()) lastCentre_ = *centreOf(focused_);
        return;
    }
    if (hovered_ == focused_ && !stage_.get(hovered_)) hovered_ = {};
    ClipId there = stage_.pick(lastCentre_);
    if (there.valid() && isButton(there)) return focus(there);
    ClipId nearest;
    double best = std::numeric_limits<double>::infinity();
    for (ClipId id : buttons()) {
        Point c = *centreOf(id);
        double d = std::hypot(c.x - lastCentre_.x, c.y - lastCentre_.y);
        if (d < best) {
            best = d;
            nearest = id;
        }
    }
    if (nearest.valid()) return focus(nearest);
    clear();
}

void ButtonFocus::clear() {
    hover({});
    focused_ = {};
}

void ButtonFocus::setShown(bool shown) {
    shown_ = shown;
    hover(shown_ ? focused_ : ClipId{});
}

std::optional<Box> ButtonFocus::ring() const {
    if (!shown_ || !stage_.get(focused_)) return std::nullopt;
    return stage_.stageBounds(focused_);
}

}  // namespace bc::controls
