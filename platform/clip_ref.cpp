/*
 * Turns calls on a clip handle into reads of the clip or requests to its stage. Reads go through
 * get(), which gives null once the clip is released, and then fall back to an empty or zero value.
 * Changes go to the stage by id, since it keeps the cached geometry in step with the transform.
 * Many of the forwarding calls check only that the handle has a table and leave a stale id for the
 * stage to deal with.
 */
#include "platform/clip_ref.h"

#include "platform/stage.h"

namespace bc {

std::string ClipRef::name() const {
    Clip* c = get();
    return c ? c->name : std::string();
}

std::string ClipRef::symbol() const {
    Clip* c = get();
    return c && c->symbol ? c->symbol->name : std::string();
}

ClipRef ClipRef::child(std::string_view name) const {
    Clip* c = get();
    if (!c) return {};
    for (ClipId k : c->children) {
        Clip* kc = table_->get(k);
        if (kc && kc->name == name) return {table_, k};
    }
    return {};
}

// Stores the parent and its child-list version even when no child matches, so a miss is remembered
// too and the search is not repeated until the list changes.
void ChildLookup::lookUp(const ClipRef& parent, const Clip& p) const {
    parent_ = parent.id();
    version_ = p.childrenVersion;
    found_ = parent.child(name_).id();
}

// Walks down one child name at a time. Empty parts are skipped, so "/a//b/" finds the same clip as
// "a/b", and an empty path gives this clip itself. A name with no match ends the walk with an
// empty handle.
ClipRef ClipRef::path(std::string_view slashPath) const {
    ClipRef at = *this;
    while (!slashPath.empty() && at) {
        size_t cut = slashPath.find('/');
        std::string_view part = slashPath.substr(0, cut);
        if (!part.empty()) at = at.child(part);
        // For "a/bc" the cut is 1, leaving "bc"; the next round finds no slash and takes all of
        // it. That case needs its own branch because npos + 1 wraps to 0 and would yield the same
        // part forever.
        slashPath = cut == std::string_view::npos ? std::string_view() : slashPath.substr(cut + 1);
    }
    return at;
}

// Climbs the display tree, not the timeline that placed the clip. Reaching the stage's top clip
// gives an empty handle, so a direct child of the top has no parent here. Zero levels gives the
// clip itself.
ClipRef ClipRef::parent(int levels) const {
    ClipRef at = *this;
    for (int i = 0; i < levels && at; ++i) {
        Clip* c = at.get();
        at = ClipRef(table_, c->parent);
        if (at.id() == stage()->top()) return {};
    }
    return at;
}

void ClipRef::gotoAndStop(int frame) const {
    if (table_) stage()->gotoAndStop(id_, frame);
}
void ClipRef::gotoAndStop(std::string_view label) const {
    if (table_) stage()->gotoAndStop(id_, label);
}
void ClipRef::gotoAndPlay(int frame) const {
    if (table_) stage()->gotoAndPlay(id_, frame);
}
void ClipRef::gotoAndPlay(std::string_view label) const {
    if (table_) stage()->gotoAndPlay(id_, label);
}
void ClipRef::play() const {
    if (table_) stage()->play(id_);
}
void ClipRef::stop() const {
    if (table_) stage()->stop(id_);
}

std::string ClipRef::frameLabel() const {
    Clip* c = get();
    return c && c->symbol ? c->symbol->labelOf(c->frame) : std::string();
}
std::string ClipRef::currentLabel() const {
    Clip* c = get();
    if (!c || !c->symbol) return {};
    // Searches back towards frame 1: with labels on frames 1 and 10, frame 12 answers the label of
    // frame 10.
    for (int f = c->frame; f >= 1; --f)
        if (const std::string& l = c->symbol->labelOf(f); !l.empty()) return l;
    return {};
}

void ClipRef::setVisible(bool v) const {
    if (table_) stage()->setVisible(id_, v);
}
void ClipRef::setX(double v) const {
    if (Clip* c = get()) {
        // Works on a copy of the whole transform, so the other coordinate, rotation and scale keep
        // their values.
        Transform t = c->transform;
        t.x = v;
        stage()->setTransform(id_, t);
    }
}
void ClipRef::setY(double v) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.y = v;
        stage()->setTransform(id_, t);
    }
}
void ClipRef::setPosition(Point p) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.x = p.x;
        t.y = p.y;
        stage()->setTransform(id_, t);
    }
}
void ClipRef::setRotation(double degrees) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.rotation = degrees;
        stage()->setTransform(id_, t);
    }
}
double ClipRef::height() const { return table_ ? stage()->height(id_) : 0; }
void ClipRef::setHeight(double h) const {
    if (table_) stage()->setHeight(id_, h);
}
void ClipRef::bringToFront() const {
    if (table_) stage()->bringToFront(id_);
}
void ClipRef::moveToTop() const {
    if (table_) stage()->moveToTop(id_);
}
void ClipRef::moveInto(const ClipRef& parent) const {
    if (table_) stage()->moveInto(id_, parent.id());
}
Point ClipRef::localToStage(Point local) const {
    return get() ? stage()->localToStage(id_, local) : Point{};
}
std::optional<Box> ClipRef::bounds() const {
    return table_ ? stage()->stageBounds(id_) : std::nullopt;
}
bool ClipRef::hitTest(Point p) const { return table_ && stage()->hitTest(id_, p); }
std::optional<Box> ClipRef::hitBox() const { return table_ ? stage()->hitBox(id_) : std::nullopt; }
// The other id is looked up in this handle's stage, so both handles must come from the same one.
bool ClipRef::overlaps(const ClipRef& other) const {
    return table_ && stage()->boundsOverlap(id_, other.id());
}

std::string ClipRef::text() const {
    Clip* c = get();
    return c && c->text ? c->text->style.text : std::string();
}
void ClipRef::setText(std::string text) const {
    if (table_) stage()->setText(id_, std::move(text));
}

}  // namespace bc
