#pragma once
// The timeline-clip runtime: the display tree, frame moves, ticks, events and queries.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/clip_ref.h"
#include "platform/clip_table.h"
#include "platform/services.h"
#include "platform/symbol.h"

namespace bc {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(const KeyEvent&)>;

class Stage {
public:
    Stage(const SymbolLibrary& library, const BehaviourRegistry& behaviours, Services& services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Creates the application root as the first child of the display top.
    ClipRef start(std::string_view symbol, std::string_view name);

    // ---- lookup
    Clip* get(ClipId id) { return table_.get(id); }
    const Clip* get(ClipId id) const { return table_.get(id); }  // nullptr once released
    ClipRef ref(ClipId id) { return ClipRef(&table_, id); }
    ClipId top() const { return top_; }  // the top of the display; its children are screens
    // Slash-separated instance names from the top of the display, e.g. "AppRoot/menustart".
    ClipRef find(std::string_view path);
    std::string pathOf(ClipId id) const;
    Services& services() { return services_; }
    const SymbolLibrary& library() const { return library_; }

    // ---- frames. A goto runs the target frame's script before it returns; a goto to the
    // frame shown only sets playing or stopped. A label that names nothing does nothing.
    void gotoAndStop(ClipId id, int frame);
    void gotoAndStop(ClipId id, std::string_view label);
    void gotoAndPlay(ClipId id, int frame);
    void gotoAndPlay(ClipId id, std::string_view label);
    void play(ClipId id);
    void stop(ClipId id);

    // ---- display
    void setTransform(ClipId id, const Transform& t);
    double height(ClipId id) const;  // height of the bounds in the parent's space
    void setHeight(ClipId id, double h);
    void setVisible(ClipId id, bool visible);
    bool shownOnStage(ClipId id) const;       // it and all its ancestors visible
    void bringToFront(ClipId id);             // front-most child of its parent
    void moveToTop(ClipId id);                // front-most child of the display top
    void moveInto(ClipId id, ClipId parent);  // front-most child of parent
    Matrix stageMatrix(ClipId id) const;
    Point localToStage(ClipId id, Point local) const;
    std::optional<Box> stageBounds(ClipId id) const;  // content and descendants; hidden count
    bool hitTest(ClipId id, Point stagePoint) const;  // shape-accurate; hidden count
    // A stage box that every point hitTest would accept lies in (nullopt: none would).
    // Inline, with boundsOverlap: the level asks both for every item on every tick, and
    // nearly always the boxes kept answer.
    std::optional<Box> hitBox(ClipId id) const {
        const Clip* c = get(id);
        if (!c) return std::nullopt;
        // The exact hit box when it is at hand; else the outer box, which holds every hit too.
        if (!c->geometry.boundsValid)
            if (const std::optional<Box>* outer = outerBox(*c)) return *outer;
        return exactHitBox(*c);
    }
    bool boundsOverlap(ClipId a, ClipId b) const {
        const Clip* ca = get(a);
        const Clip* cb = get(b);
        if (!ca || !cb) return false;
        // Most things tested lie far apart: boxes they lie in answer those without the exact
        // bounds, which decide the rest.
        if (!overlaps(roughBounds(*ca), roughBounds(*cb))) return false;
        return overlaps(exactBounds(*ca), exactBounds(*cb));
    }
    void setText(ClipId id, std::string text);

    // ---- subscriptions. (owner, name) identifies a handler on a source: subscribing it
    // again has no further effect, unsubscribing one not subscribed does nothing. A released
    // clip's subscriptions, as owner or as target, end with it. Return: newly subscribed.
    bool onTick(ClipId owner, std::string_view name, Handler h);
    void offTick(ClipId owner, std::string_view name);
    bool onStageKey(ClipId owner, std::string_view name, KeyHandler h);
    void offStageKey(ClipId owner, std::string_view name);
    bool onAppKey(ClipId owner, std::string_view name, KeyHandler h);
    void offAppKey(ClipId owner, std::string_view name);
    bool onPointer(ClipId target, PointerEvent kind, ClipId owner, std::string_view name,
                   Handler h);
    void offPointer(ClipId target, PointerEvent kind, ClipId owner, std::string_view name);
    bool listens(ClipId target, PointerEvent kind) const;
    bool listensAny(ClipId target) const;
    std::size_t tickHandlerCount() const;
    // How many tick handlers `owner` has under `name` (0 or 1 while the rule above holds).
    std::size_t tickHandlerCount(ClipId owner, std::string_view name) const;
    std::size_t stageKeyHandlerCount() const;
    std::size_t appKeyHandlerCount() const;

    // ---- input and time; each runs to its end, then frees what it released.
    void tick();
    void keyDown(const KeyEvent& key);  // to the application's handlers, then the display's
    // Direct dispatch to a clip; a hidden clip, or one under a hidden ancestor, gets nothing.
    void dispatch(ClipId target, PointerEvent kind);
    // The pointer as a mouse or finger sees it: the top-most shown shape under the point,
    // then up to the nearest clip that listens.
    void pointerMove(Point stagePoint);
    void pointerDown(Point stagePoint);
    void pointerUp(Point stagePoint);
    void tap(Point stagePoint);           // move, press and release there
    ClipId pick(Point stagePoint) const;  // the clip that would get a pointer event there
    ClipId hovered() const { return hovered_; }
    std::optional<Point> pointer() const { return pointer_; }
    // Any other event from outside (an advert notification): runs f as one event.
    void deliver(const std::function<void()>& f);

    void setFocus(ClipId id);
    void clearFocus();
    ClipId focus() const;

    std::uint64_t tickCount() const { return ticks_; }
    std::size_t liveClipCount() const;

    // ---- used by clip creation, for dynamic children made by code
    ClipRef createChild(ClipId parent, std::string_view symbol, std::string_view name);
    void release(ClipId id);

private:
    // A stage box that holds the clip's bounds and hit box whatever frames its subtree
    // shows, while the subtree is as its timelines placed it: false when that does not
    // hold. Strokes may reach out of the extent by twice their half width (the bounds' pad,
    // then the hit box's), the hit box has its own slack, and the margin is far above the
    // rounding between this and the exact bounds; so a test the box rules out is one the
    // exact bounds would also rule out.
    // Null when no such box holds; the box kept otherwise (empty for a subtree that bounds
    // nothing).
    const std::optional<Box>* outerBox(const Clip& c) const {
        const GeometryCache& g = c.geometry;
        if (!g.outerValid && !outerBoxAnew(c)) return nullptr;
        if (!g.outerKnown || !(c.asPlacedKnown ? c.asPlaced : asPlaced(c))) return nullptr;
        return &g.outer;
    }
    // The exact bounds when they are at hand, else the outer box when it holds, else the
    // exact bounds worked out: a box the bounds lie in, had as cheaply as it can be.
    const std::optional<Box>& roughBounds(const Clip& c) const {
        if (c.geometry.boundsValid) return c.geometry.bounds;
        if (const std::optional<Box>* outer = outerBox(c)) return *outer;
        return exactBounds(c);
    }
    // What the cache does not hold yet, worked out.
    bool outerBoxAnew(const Clip& c) const;  // false for a clip without a symbol
    bool asPlaced(const Clip& c) const;      // Clip::asPlaced, known afterwards
    const std::optional<Box>& exactBounds(const Clip& c) const;
    const std::optional<Box>& exactHitBox(const Clip& c) const;

    using Slot = ClipTable::Slot;
    struct Impl;
    ClipTable table_{*this};
    std::unique_ptr<Impl> impl_;
    const SymbolLibrary& library_;
    Services& services_;
    ClipId top_;
    ClipId hovered_;
    ClipId pressed_;
    std::optional<Point> pointer_;
    std::uint64_t ticks_ = 0;
    friend struct StageAccess;
};

}  // namespace bc
