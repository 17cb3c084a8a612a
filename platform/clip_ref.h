#pragma once
// ClipRef: a handle with the clip operations game code uses. Every call on a handle whose
// clip is gone does nothing and answers a neutral value, so stale handles never crash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/clip_id.h"
#include "platform/clip_table.h"
#include "platform/geometry.h"

namespace bc {

class Stage;

class ClipRef {
public:
    ClipRef() = default;
    ClipRef(const ClipTable* table, ClipId id) : table_(table), id_(id) {}

    explicit operator bool() const { return get() != nullptr; }
    ClipId id() const { return id_; }
    Stage* stage() const { return table_ ? table_->stage() : nullptr; }
    const ClipTable* table() const { return table_; }
    Clip* get() const { return table_ ? table_->get(id_) : nullptr; }

    // ---- tree
    std::string name() const;
    std::string symbol() const;
    ClipRef child(std::string_view name) const;  // first child with that instance name
    ClipRef path(std::string_view slashPath) const;
    ClipRef parent(int levels = 1) const;
    Behaviour* behaviour() const {
        Clip* c = get();
        return c ? c->behaviour.get() : nullptr;
    }
    // The behaviour as class or interface B, when it answers for B (Behaviour::as).
    template <class B>
    B* as() const {
        Behaviour* b = behaviour();
        return b ? static_cast<B*>(b->as(kindOf<B>())) : nullptr;
    }

    // ---- frames
    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void play() const;
    void stop() const;
    int currentFrame() const {
        Clip* c = get();
        return c ? c->frame : 0;
    }
    int totalFrames() const {
        Clip* c = get();
        return c ? c->totalFrames() : 0;
    }
    bool playing() const {
        Clip* c = get();
        return c && c->playing;
    }
    std::string frameLabel() const;    // label of the current frame, empty when none
    std::string currentLabel() const;  // most recent label at or before it, empty when none

    // ---- display
    bool visible() const {
        Clip* c = get();
        return c && c->visible;
    }
    void setVisible(bool v) const;
    double x() const {
        Clip* c = get();
        return c ? c->transform.x : 0;
    }
    double y() const {
        Clip* c = get();
        return c ? c->transform.y : 0;
    }
    double rotation() const {
        Clip* c = get();
        return c ? c->transform.rotation : 0;
    }
    void setX(double v) const;
    void setY(double v) const;
    void setPosition(Point p) const;
    void setRotation(double degrees) const;
    double height() const;
    void setHeight(double h) const;
    void bringToFront() const;
    void moveToTop() const;
    void moveInto(const ClipRef& parent) const;
    Point localToStage(Point local) const;
    std::optional<Box> bounds() const;
    bool hitTest(Point stagePoint) const;
    std::optional<Box> hitBox() const;  // points outside it never hit (Stage::hitBox)
    bool overlaps(const ClipRef& other) const;

    // ---- text fields
    std::string text() const;
    void setText(std::string text) const;

private:
    const ClipTable* table_ = nullptr;
    ClipId id_;
};

ClipRef Behaviour::self() const { return ClipRef(clips_, self_); }

// A child found by instance name, as ClipRef::child finds it, looked up again only when the
// parent or its child list has changed since: for code that asks for the same child every
// tick. It keeps ids, never pointers, so it is safe to hold across events.
class ChildLookup {
public:
    explicit ChildLookup(std::string_view name) : name_(name) {}
    ClipRef in(const ClipRef& parent) const {
        const Clip* p = parent.get();
        if (!p) return {};
        if (parent.id() != parent_ || p->childrenVersion != version_) lookUp(parent, *p);
        if (!found_.valid()) return {};
        return {parent.table(), found_};
    }

private:
    void lookUp(const ClipRef& parent, const Clip& p) const;

    std::string name_;
    mutable ClipId parent_;
    mutable std::uint32_t version_ = 0;
    mutable ClipId found_;
};

}  // namespace bc
