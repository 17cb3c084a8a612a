#include "platform/stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <span>
#include <unordered_map>

#include "platform/insertion_sort.h"

namespace bc {

namespace {

struct Subscription {
    std::uint64_t id = 0;
    ClipId owner;
    std::string name;
    ClipId target;  // pointer subscriptions
    PointerEvent kind = PointerEvent::Click;
    Handler handler;
    KeyHandler keyHandler;
    bool live = true;
};

// Handlers of one source. While they are being called an ended subscription stays in place,
// marked, so the running handler and the order of the rest are kept; it goes afterwards.
struct Subscriptions {
    std::deque<Subscription> list;  // a deque, so adding one moves none of the others
    int dispatching = 0;
    std::size_t ended = 0;

    template <class Pred>
    void end(Pred pred) {
        for (Subscription& s : list) {
            if (s.live && pred(s)) {
                s.live = false;
                ++ended;
            }
        }
        tidy();
    }
    void tidy() {
        if (dispatching > 0 || ended == 0) return;
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const Subscription& s) { return !s.live; }),
            list.end());
        ended = 0;
    }
    std::size_t size() const { return list.size() - ended; }
};

struct FrameEntry {
    ClipId id;
    int frame;
};

}  // namespace

struct Stage::Impl {
    Impl(Stage& s, const BehaviourRegistry& b) : stage(s), behaviours(b), slots(s.table_.slots) {}

    Stage& stage;
    const BehaviourRegistry& behaviours;
    std::vector<Slot>& slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<ClipId> graveyard;  // released roots, freed when the outermost event ends
    std::vector<ClipId> dying;      // the roots being freed
    // Freed clips, emptied, for the next ones made: a clip made and freed again and again
    // (a lamp lit on every other frame) costs no allocation once these have grown.
    std::vector<std::unique_ptr<Clip>> spare;
    static constexpr std::size_t kSpareClips = 64;  // a screen's worth goes back to the heap
    std::vector<ClipId> adopted;  // timeline children displayed under another parent
    int eventDepth = 0;
    std::vector<FrameEntry>* queue = nullptr;  // while clips advance in a tick

    std::uint64_t nextSubscription = 1;
    Subscriptions ticks, stageKeys, appKeys, pointers;
    // Reused by every tick, so a tick allocates nothing once they have grown.
    std::vector<ClipId> playing;
    // The playing clips depend on the tree, its order and whether each clip plays: bumped
    // whenever the tree or its order changes or a clip starts, and `playing` is kept while
    // it is what was collected, less the clips that stopped.
    std::uint64_t playingVersion = 1;
    std::uint64_t collectedVersion = 0;
    bool stoppedSinceCollected = false;  // clips in `playing` may have stopped since
    std::vector<FrameEntry> entered;
    bool ticking = false;
    ClipId focus;

    // ---- storage
    Clip* raw(ClipId id) const { return stage.table_.raw(id); }
    // Inlined everywhere: the compiler left it a call, and a tick asks it some hundred times.
    [[gnu::always_inline]] Clip* live(ClipId id) const { return stage.table_.get(id); }

    ClipId allocate() {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        if (spare.empty()) {
            slots[index].clip = std::make_unique<Clip>();
        } else {
            slots[index].clip = std::move(spare.back());
            spare.pop_back();
        }
        ClipId id{index, slots[index].generation};
        slots[index].clip->id = id;
        return id;
    }

    struct Scope {
        explicit Scope(Impl& i) : impl(i) { ++impl.eventDepth; }
        ~Scope() {
            if (--impl.eventDepth == 0) impl.flush();
        }
        Impl& impl;
    };

    void flush() {
        // The two lists trade places and both keep their room, so releases allocate nothing.
        while (!graveyard.empty()) {
            dying.swap(graveyard);
            for (ClipId id : dying) destroy(id);
            dying.clear();
        }
    }

    void destroy(ClipId id) {
        Clip* c = raw(id);
        if (!c) return;
        // By index: nothing destroyed below changes this list, and no copy is needed.
        for (std::size_t i = 0; i < c->children.size(); ++i) destroy(c->children[i]);
        Slot& s = slots[id.index];
        // Destroy the behaviour while the slot still names the clip, then empty the clip.
        s.clip->behaviour.reset();
        if (spare.size() < kSpareClips) {
            spare.push_back(std::move(s.clip));
            clear(*spare.back());
        } else {
            s.clip.reset();
        }
        if (++s.generation == 0) s.generation = 1;
        freeSlots.push_back(id.index);
    }

    // A clip as made anew, keeping the room its child list and name had.
    static void clear(Clip& c) {
        std::vector<ClipId> children = std::move(c.children);
        std::string name = std::move(c.name);
        children.clear();
        name.clear();
        c = Clip();
        c.children = std::move(children);
        c.name = std::move(name);
    }

    // ---- geometry cache invalidation
    // A clip whose stage matrix is stale has stale descendants too; one whose bounds are
    // stale has stale ancestors. Both walks stop where that already holds.
    void staleWorld(const Clip& c) const {
        GeometryCache& g = c.geometry;
        if (!g.worldValid && !g.boundsValid && !g.ownValid) return;
        g.worldValid = false;
        g.outerValid = false;
        g.inverseValid = false;
        g.ownValid = false;
        g.boundsValid = false;
        for (ClipId k : c.children)
            if (const Clip* kc = raw(k)) staleWorld(*kc);
    }
    void staleBounds(const Clip* c) const {
        for (; c && c->geometry.boundsValid; c = raw(c->parent)) c->geometry.boundsValid = false;
    }
    void placementChanged(Clip& c) {
        staleWorld(c);
        staleBounds(raw(c.parent));
    }
    static bool sameBits(const Transform& a, const Transform& b) {
        return std::memcmp(&a, &b, sizeof(Transform)) == 0;
    }
    void setTransform(Clip& c, const Transform& t) {
        if (sameBits(c.transform, t)) return;
        c.transform = t;
        c.geometry.localValid = false;
        placementChanged(c);
    }

    // ---- tree
    void childrenChanged(Clip& parent) {
        ++parent.childrenVersion;
        for (const Clip* a = &parent; a && a->stillKnown; a = raw(a->parent)) a->stillKnown = false;
        forgetAsPlaced(&parent);
    }
    // A subtree joined, left or moved in the tree: the clips a tick advances change only if
    // it holds a clip of more than one frame.
    void treeMoved(const Clip& c) {
        if (!isStill(c)) ++playingVersion;
    }
    void forgetAsPlaced(const Clip* c) const {
        for (; c && c->asPlacedKnown; c = raw(c->parent)) c->asPlacedKnown = false;
    }
    // A transform set by code, rather than by the timeline that placed the clip.
    void setTransformByCode(Clip& c, const Transform& t) {
        if (sameBits(c.transform, t)) return;
        if (!c.movedByCode) {
            c.movedByCode = true;
            forgetAsPlaced(raw(c.parent));
        }
        setTransform(c, t);
    }

    void insertByDepth(Clip& parent, Clip& child) {
        auto& list = parent.children;
        auto pos = list.end();
        for (auto it = list.begin(); it != list.end(); ++it) {
            Clip* other = raw(*it);
            if (other && other->depth > child.depth) {
                pos = it;
                break;
            }
        }
        list.insert(pos, child.id);
        childrenChanged(parent);
        treeMoved(child);
        child.parent = parent.id;
        placementChanged(child);
    }

    void detach(Clip& c) {
        if (Clip* p = raw(c.parent)) {
            auto& list = p->children;
            list.erase(std::remove(list.begin(), list.end(), c.id), list.end());
            childrenChanged(*p);
            treeMoved(c);
            staleBounds(p);
        }
        c.parent = {};
        staleWorld(c);
    }

    void noteAdoption(Clip& c) {
        // Adopted and last already (a button kept on top every tick): nothing would change.
        const bool adoptedNow = c.timelineParent.valid() && c.parent != c.timelineParent;
        if (adoptedNow && !adopted.empty() && adopted.back() == c.id) return;
        adopted.erase(std::remove(adopted.begin(), adopted.end(), c.id), adopted.end());
        if (adoptedNow) adopted.push_back(c.id);
    }

    int frontDepth(const Clip& parent) const {
        int d = 0;
        for (ClipId k : parent.children)
            if (Clip* c = raw(k)) d = std::max(d, c->depth);
        return d + 1;
    }

    // Whether c is parent's last child at the depth moving it in front would give it.
    bool inFrontOf(const Clip& parent, const Clip& c) const {
        if (c.parent != parent.id || parent.children.empty() || parent.children.back() != c.id)
            return false;
        int d = 0;
        for (ClipId k : parent.children)
            if (const Clip* o = raw(k); o && k != c.id) d = std::max(d, o->depth);
        return c.depth == d + 1;
    }

    void setPlaying(Clip& c, bool play) {
        if (c.playing == play) return;
        c.playing = play;
        if (!c.symbol || c.symbol->frames.size() <= 1) return;  // others never advance
        // A start can put a clip anywhere among those a tick advances; a stop only takes one
        // out, which the next tick does without walking the tree again.
        if (play)
            ++playingVersion;
        else
            stoppedSinceCollected = true;
    }

    // ---- creation and frames
    ClipId create(std::string_view symbolName, std::string_view name, ClipId parent,
                  ClipId timelineParent, int placement, int depth, const Transform& t,
                  bool visible) {
        return create(stage.library_.find(symbolName), name, parent, timelineParent, placement,
                      depth, t, visible);
    }
    ClipId create(const SymbolDef* def, std::string_view name, ClipId parent, ClipId timelineParent,
                  int placement, int depth, const Transform& t, bool visible) {
        ClipId id = allocate();
        Clip& c = *raw(id);
        c.name = std::string(name);
        c.symbol = def;
        c.timelineParent = timelineParent;
        c.placement = placement;
        c.depth = depth;
        c.transform = t;
        c.visible = visible;
        if (Clip* tp = live(timelineParent)) ++tp->timelineVersion;
        if (def && def->text) c.text = TextField{*def->text};
        if (Clip* p = live(parent)) insertByDepth(*p, c);
        if (def) {
            if (const BehaviourFactory* f = factoryOf(*def)) c.behaviour = (*f)(stage, id);
        }
        placeChildren(id, 1);
        enter(id, 1);
        return id;
    }

    // The registry's factory for each symbol made, so that a clip made again and again (a
    // lamp lit on every other frame) is not looked up by name each time; kept while the
    // registry is as it was.
    const BehaviourFactory* factoryOf(const SymbolDef& def) {
        if (factoriesVersion != behaviours.version()) {
            factories.clear();
            factoriesVersion = behaviours.version();
        }
        auto [it, added] = factories.try_emplace(&def, nullptr);
        if (added) it->second = behaviours.find(def.name);
        return it->second;
    }
    std::unordered_map<const SymbolDef*, const BehaviourFactory*> factories;
    std::uint64_t factoriesVersion = 0;

    // Lists placeChildren works on, one set per level of nesting (creating a child places
    // the child's children), kept so that a frame advance allocates nothing.
    struct PlaceLists {
        std::vector<ClipId> timeline;
        std::vector<int> fresh;
        // By name (as the first placement of each) and by placement, marked with the stamp
        // of the run that set them, so that no run clears them: the first placement of each
        // name on the new frame, the names kept and the unnamed placements kept.
        std::uint32_t stamp = 0;
        std::vector<std::uint32_t> onFrameStamp, keptStamp, keptUnnamedStamp;
        std::vector<int> onFrameAt;
        void start(std::size_t placements) {
            if (onFrameStamp.size() < placements) {
                onFrameStamp.resize(placements, 0);
                keptStamp.resize(placements, 0);
                keptUnnamedStamp.resize(placements, 0);
                onFrameAt.resize(placements, -1);
            }
            if (++stamp == 0) {  // wrapped: no stamp of an earlier run may match again
                std::fill(onFrameStamp.begin(), onFrameStamp.end(), 0);
                std::fill(keptStamp.begin(), keptStamp.end(), 0);
                std::fill(keptUnnamedStamp.begin(), keptUnnamedStamp.end(), 0);
                stamp = 1;
            }
        }
    };

    // The placements covering a frame, in their order in the symbol (SymbolLibrary::add
    // lists them for every symbol with children).
    static std::span<const int> placementsOn(const SymbolDef& def, int frame) {
        return std::span<const int>(def.placedOn.data() + def.placedFrom[frame - 1],
                                    def.placedOn.data() + def.placedFrom[frame]);
    }

    const SymbolDef* symbolOf(const Placement& p) const { return stage.library_.symbolOf(p); }
    std::vector<std::unique_ptr<PlaceLists>> placeLists;
    std::size_t placeDepth = 0;

    // Timeline children of a clip, wherever they are displayed now.
    void timelineChildren(const Clip& c, std::vector<ClipId>& out) const {
        out.clear();
        for (ClipId k : c.children)
            if (Clip* kc = live(k); kc && kc->timelineParent == c.id) out.push_back(k);
        for (ClipId k : adopted)
            if (Clip* kc = live(k); kc && kc->timelineParent == c.id) out.push_back(k);
    }

    // Whether a child of that symbol is what the placement places: the symbol it names,
    // or none for a name no symbol has.
    bool sameSymbol(const Placement& p, const SymbolDef* symbol) const {
        if (const SymbolDef* named = symbolOf(p)) return named == symbol;
        return p.symbol == (symbol ? std::string_view(symbol->name) : std::string_view());
    }

    // Whether frames a and b place the same children, none of them tweened: then a clip
    // whose children are all that a placed needs nothing done on entering b.
    static bool sameStill(const SymbolDef& def, int a, int b) {
        const int group = def.stillGroup[a - 1];
        return group != 0 && group == def.stillGroup[b - 1];
    }

    void placeChildren(ClipId id, int newFrame) {
        if (Clip* c = live(id)) placeChildren(*c, newFrame);
    }
    // A live clip: the stage frees none before its outermost event ends, so the reference
    // holds while its children are placed.
    // The two answers that need nothing done come first, inlined into every frame advance.
    void placeChildren(Clip& c, int newFrame) {
        // Only the symbol's own placements make timeline children: none, nothing to do.
        if (!c.symbol || c.symbol->children.empty()) return;
        if (c.settled && c.settledVersion == c.timelineVersion) {
            if (sameStill(*c.symbol, c.settledFrame, newFrame)) {
                c.settledFrame = newFrame;
                return;
            }
            if (samePlaced(*c.symbol, c.settledFrame, newFrame)) {
                moveTweened(c, newFrame);
                c.settledFrame = newFrame;
                return;
            }
        }
        placeChildrenAnew(c, newFrame);
    }
    static bool samePlaced(const SymbolDef& def, int a, int b) {
        return def.placedGroup[a - 1] == def.placedGroup[b - 1];
    }
    // The children are all that the frame before placed, and this one places the same: all
    // that replaceChildren would do is set the tweened ones where their tweens are now.
    [[gnu::noinline]] void moveTweened(const Clip& c, int newFrame) {
        const SymbolDef& def = *c.symbol;
        auto move = [&](ClipId k) {
            Clip* kc = live(k);
            if (!kc || kc->timelineParent != c.id) return;
            const Placement& pl = def.children[kc->placement];
            if (pl.tweenTo) setTransform(*kc, pl.at(newFrame, def.totalFrames()));
        };
        for (ClipId k : c.children) move(k);
        for (ClipId k : adopted) move(k);
    }
    [[gnu::noinline]] void placeChildrenAnew(Clip& clip, int newFrame) {
        Clip* c = &clip;
        const ClipId id = c->id;
        // Settled afterwards only if nothing but this run made or released timeline children.
        const std::uint32_t start = ++c->timelineVersion;
        const std::uint32_t own = replaceChildren(id, newFrame);
        c = live(id);
        if (!c) return;
        c->settled = c->frame == newFrame && c->timelineVersion == start + own;
        c->settledVersion = c->timelineVersion;
        c->settledFrame = newFrame;
    }

    // The children frame newFrame places: kept, moved, released or made. Returns how many
    // it released and made.
    std::uint32_t replaceChildren(ClipId id, int newFrame) {
        Clip* c = live(id);
        std::uint32_t changes = 0;
        if (placeLists.size() <= placeDepth) placeLists.push_back(std::make_unique<PlaceLists>());
        PlaceLists& lists = *placeLists[placeDepth];
        struct Nest {
            std::size_t& depth;
            ~Nest() { --depth; }
        } nest{++placeDepth};
        const SymbolDef& def = *c->symbol;
        int total = def.totalFrames();
        // A named child is its name's placement on the new frame; an unnamed one (look-only
        // decoration) has no name to be found by, so it is its own placement while that
        // placement lasts.
        const std::span<const int> onFrame = placementsOn(def, newFrame);
        // A timeline child has its placement's name, so names compare as placements do.
        const std::vector<int>& nameOf = def.nameOf;
        auto nameKey = [&](const Clip& kc) {
            const int i = kc.placement;
            if (i >= 0 && i < static_cast<int>(def.children.size())) return nameOf[i];
            for (size_t j = 0; j < def.children.size(); ++j)
                if (def.children[j].name == kc.name) return nameOf[j];
            return -1;
        };
        // The first placement of each name on the new frame, looked up by name key below.
        lists.start(def.children.size());
        const std::uint32_t stamp = lists.stamp;
        for (int i : onFrame) {
            const int key = nameOf[i];
            if (lists.onFrameStamp[key] == stamp) continue;
            lists.onFrameStamp[key] = stamp;
            lists.onFrameAt[key] = i;
        }
        auto placedAt = [&](const Clip& kc) -> int {
            if (kc.name.empty()) {
                const int i = kc.placement;
                const bool lasts = i >= 0 && i < static_cast<int>(def.children.size()) &&
                                   def.children[i].name.empty() &&
                                   def.children[i].covers(newFrame, total);
                return lasts ? i : -1;
            }
            const int key = nameKey(kc);
            return key >= 0 && lists.onFrameStamp[key] == stamp ? lists.onFrameAt[key] : -1;
        };
        auto keep = [&](std::vector<std::uint32_t>& marks, int at) {
            const bool already = marks[at] == stamp;
            marks[at] = stamp;
            return already;
        };
        timelineChildren(*c, lists.timeline);
        for (ClipId k : lists.timeline) {
            Clip* kc = live(k);
            if (!kc) continue;
            int p = placedAt(*kc);
            if (p < 0 || !sameSymbol(def.children[p], kc->symbol)) {
                release(k);
                ++changes;
                continue;
            }
            const Placement& pl = def.children[p];
            if (p != kc->placement || pl.tweenTo) {
                setTransform(*kc, pl.at(newFrame, total));
                if (p != kc->placement) ++kc->jumps;
                kc->placement = p;
            }
            if (kc->name.empty())
                keep(lists.keptUnnamedStamp, p);
            else
                keep(lists.keptStamp, nameOf[p]);
        }
        std::vector<int>& fresh = lists.fresh;
        fresh.clear();
        for (int i : onFrame) {
            const Placement& p = def.children[i];
            if (keep(p.name.empty() ? lists.keptUnnamedStamp : lists.keptStamp,
                     p.name.empty() ? i : nameOf[i]))
                continue;
            fresh.push_back(i);
        }
        if (fresh.empty()) return changes;
        insertionSort(fresh,
                      [&](int a, int b) { return def.children[a].depth < def.children[b].depth; });
        // Creating a child places its own children with the lists of the next level down.
        for (int i : fresh) {
            const Placement& p = def.children[i];
            if (!live(id)) return changes;  // a child's script released this clip
            create(symbolOf(p), p.name, id, id, i, p.depth, p.at(newFrame, total), p.visible);
            ++changes;
        }
        return changes;
    }

    void changeFrame(ClipId id, int frame) {
        if (Clip* c = live(id)) changeFrame(*c, frame);
    }
    void changeFrame(Clip& clip, int frame) {
        Clip* c = &clip;
        // Frames that show the same shapes share their FrameShapes: the clip's own bounds
        // stay; its children's changes invalidate them as they happen.
        const SymbolDef* def = c->symbol;
        const bool sameShapes = def && def->frameShapes.size() == def->frames.size() &&
                                def->frameShapes[c->frame - 1] == def->frameShapes[frame - 1];
        c->frame = frame;
        if (!sameShapes) {
            c->geometry.ownValid = false;
            staleBounds(c);
        }
        placeChildren(*c, frame);
    }

    // A frame was entered: run its script now, or after the advance step of a tick.
    void enter(ClipId id, int frame) {
        if (queue) {
            queue->push_back({id, frame});
        } else {
            runScript(id, frame);
        }
    }

    // Whether entering the frame plays a cue or runs a frame action.
    static bool framesWork(const SymbolDef& def, int frame) {
        const FrameDef& f = def.frames[frame - 1];
        return !f.sound.empty() || f.action.kind != FrameAction::Kind::None;
    }

    void runScript(ClipId id, int frame) {
        Clip* c = live(id);
        if (!c || c->frame != frame) return;
        const SymbolDef* def = c->symbol;
        if (def && !def->frames[frame - 1].sound.empty())
            stage.services_.sound.playCue(def->frames[frame - 1].sound);
        if (c->behaviour) c->behaviour->frameScript(frame);
        c = live(id);
        if (!c || c->frame != frame || !def) return;
        const FrameAction& a = def->frames[frame - 1].action;
        switch (a.kind) {
            case FrameAction::Kind::None:
                break;
            case FrameAction::Kind::Stop:
                setPlaying(*c, false);
                break;
            case FrameAction::Kind::GotoAndPlay:
                gotoFrame(id, a.label.empty() ? a.frame : def->frameOfLabel(a.label), true);
                break;
            case FrameAction::Kind::GotoAndStop:
                gotoFrame(id, a.label.empty() ? a.frame : def->frameOfLabel(a.label), false);
                break;
        }
    }

    void gotoFrame(ClipId id, int frame, bool play) {
        Scope scope(*this);
        Clip* c = live(id);
        if (!c || frame < 1) return;
        frame = std::min(frame, c->totalFrames());
        setPlaying(*c, play);
        if (c->frame == frame) return;
        changeFrame(id, frame);
        enter(id, frame);
    }

    void release(ClipId id) {
        Clip* c = live(id);
        if (!c) return;
        markReleased(*c);
        detach(*c);
        graveyard.push_back(id);
        if (eventDepth == 0) flush();
    }

    void markReleased(Clip& c) {
        c.released = true;
        if (Clip* tp = raw(c.timelineParent)) ++tp->timelineVersion;
        ClipId id = c.id;
        auto drop = [id](Subscriptions& subs) {
            subs.end([id](const Subscription& s) { return s.owner == id || s.target == id; });
        };
        drop(ticks);
        drop(stageKeys);
        drop(appKeys);
        drop(pointers);
        if (focus == id) focus = {};
        if (stage.hovered_ == id) stage.hovered_ = {};
        if (stage.pressed_ == id) stage.pressed_ = {};
        adopted.erase(std::remove(adopted.begin(), adopted.end(), id), adopted.end());
        for (ClipId k : c.children)
            if (Clip* kc = live(k)) markReleased(*kc);
        // Timeline children shown elsewhere go with the timeline that placed them.
        std::vector<ClipId> orphans;
        for (ClipId k : adopted)
            if (Clip* kc = live(k); kc && kc->timelineParent == id) orphans.push_back(k);
        for (ClipId k : orphans) release(k);
    }

    // ---- subscriptions
    bool subscribe(Subscriptions& subs, Subscription s) {
        for (const Subscription& e : subs.list)
            if (e.live && e.owner == s.owner && e.name == s.name && e.target == s.target &&
                e.kind == s.kind)
                return false;
        s.id = nextSubscription++;
        subs.list.push_back(std::move(s));
        return true;
    }
    bool subscribeKey(Subscriptions& subs, ClipId owner, std::string_view name, KeyHandler h) {
        Subscription s;
        s.owner = owner;
        s.name = std::string(name);
        s.keyHandler = std::move(h);
        return subscribe(subs, std::move(s));
    }
    void unsubscribe(Subscriptions& subs, ClipId owner, std::string_view name, ClipId target,
                     PointerEvent kind) {
        subs.end([&](const Subscription& e) {
            return e.owner == owner && e.name == name && e.target == target && e.kind == kind;
        });
    }
    // Each handler subscribed when the dispatch starts runs if it is still subscribed when
    // its turn comes; it may change any subscription, itself included.
    template <class Call>
    void each(Subscriptions& subs, Call call) {
        ++subs.dispatching;
        const std::size_t n = subs.list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Subscription& s = subs.list[i];
            if (s.live) call(s);
        }
        --subs.dispatching;
        subs.tidy();
    }

    // ---- geometry
    const Matrix& local(const Clip& c) const {
        GeometryCache& g = c.geometry;
        if (!g.localValid) {
            g.local = c.transform.matrix();
            g.localValid = true;
        }
        return g.local;
    }

    // The stage matrix, as the product of the ancestors' from the top down.
    const Matrix& world(const Clip& c) const {
        return c.geometry.worldValid ? c.geometry.world : rebuildWorld(c);
    }
    const Matrix& rebuildWorld(const Clip& c) const {
        GeometryCache& g = c.geometry;
        if (!c.parent.valid()) {
            g.world = local(c);
        } else if (const Clip* p = raw(c.parent)) {
            g.world = world(*p) * local(c);
        } else {
            g.world = Matrix{} * local(c);
        }
        g.worldValid = true;
        g.inverseValid = false;
        return g.world;
    }

    const Matrix* inverse(const Clip& c) const {
        const Matrix& m = world(c);
        GeometryCache& g = c.geometry;
        if (!g.inverseValid) {
            auto inv = m.inverse();
            g.invertible = inv.has_value();
            if (inv) g.inverse = *inv;
            g.inverseValid = true;
        }
        return g.invertible ? &g.inverse : nullptr;
    }

    Matrix stageMatrix(ClipId id) const {
        const Clip* c = raw(id);
        return c ? world(*c) : Matrix{};
    }

    // A clip's text box as the matrix places it; none for a clip without text.
    static std::optional<Box> placedTextBox(const Clip& c, const Matrix& m) {
        if (!c.text) return std::nullopt;
        return seenThrough(c.text->style.box, m);
    }

    // The box of the points seen through m; none for no points. (The turned clips' bounds
    // go through it every time they turn.)
    static std::optional<Box> pointsBox(const std::vector<Point>& points, const Matrix& m) {
        if (points.empty()) return std::nullopt;
        Box b = Box::around(m.apply(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) b.include(m.apply(points[i]));
        return b;
    }

    // How far a stroke can reach outside the box shapeBounds gives, at most: the matrix
    // may shear, and then its column lengths understate its stretch.
    static double strokeReach(const Shape& s, const Matrix& m) {
        if (!s.stroke.visible() || s.strokeWidth <= 0) return 0;
        return s.strokeWidth / 2 * stretchOf(m);
    }

    // The box of a clip's own shapes seen through m, and how far its strokes may reach out
    // of it for a hit test.
    void shapeBox(const Clip& c, const Matrix& m, std::optional<Box>& box, double& reach) const {
        const SymbolDef* def = c.symbol;
        if (def && def->frameShapes.size() == def->frames.size() && m.b == 0 && m.c == 0 &&
            m.a > 0 && m.d > 0) {
            // No turn: every shape's box moves and scales alike, so their union does too.
            const FrameShapes& fs = def->shapesOfFrame(c.frame);
            if (fs.box)
                box = Box{m.a * fs.box->x0 + m.tx, m.d * fs.box->y0 + m.ty, m.a * fs.box->x1 + m.tx,
                          m.d * fs.box->y1 + m.ty};
            reach = fs.strokeHalf * std::sqrt(m.a * m.a + m.d * m.d);
        } else if (def && def->frameShapes.size() == def->frames.size()) {
            std::optional<Box> turned;
            double turnedReach = 0;
            turnedShapeBox(c, m, turned, turnedReach);
            unite(box, turned);
            reach = std::max(reach, turnedReach);
        } else {
            eachShape(c, [&](const Shape& s, const ShapeGeometry& sg) {
                unite(box, shapeBounds(s, sg, m));
                reach = std::max(reach, strokeReach(s, m));
            });
        }
    }

    static std::size_t memoSlot(const void* shapes, const Matrix& m) {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(shapes);
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 0x100000001b3ULL;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h % TurnMemo::kSize);
    }
    static bool sameBits(const Matrix& a, const Matrix& b) {
        return std::memcmp(&a, &b, sizeof(Matrix)) == 0;
    }

    // A turned clip's own shapes, from its memo when it took this matrix on this frame lately.
    void turnedShapeBox(const Clip& c, const Matrix& m, std::optional<Box>& box,
                        double& reach) const {
        constexpr int kTurnsBeforeMemo = 32;  // clips turned now and then keep no memo
        const SymbolDef* def = c.symbol;
        const void* key = def->frameShapes[c.frame - 1].get();
        GeometryCache& g = c.geometry;
        TurnMemo::Entry* slot = nullptr;
        if (g.turns) {
            slot = &g.turns->entries[memoSlot(key, m)];
            if (slot->shapes == key && sameBits(slot->m, m)) {
                box = slot->box;
                reach = slot->reach;
                return;
            }
        } else if (++g.turnedCount >= kTurnsBeforeMemo) {
            g.turns = std::make_unique<TurnMemo>();
            slot = &g.turns->entries[memoSlot(key, m)];
        }
        turnedShapeBoxNow(c, m, box, reach);
        if (slot) *slot = {key, m, box, reach};
    }

    void turnedShapeBoxNow(const Clip& c, const Matrix& m, std::optional<Box>& box,
                           double& reach) const {
        const SymbolDef* def = c.symbol;
        const FrameShapes::Turned& fs =
            def->frameShapes[c.frame - 1]->turned(*def, def->shapesByFrame[c.frame - 1]);
        unite(box, pointsBox(fs.extremes, m));
        if (!fs.stroked.empty()) {
            // As shapeBounds pads a stroked outline.
            const double sx = std::sqrt(m.a * m.a + m.b * m.b);
            const double sy = std::sqrt(m.c * m.c + m.d * m.d);
            const double frob = stretchOf(m);
            for (const auto& g : fs.stroked) {
                const std::optional<Box> outline = pointsBox(g.extremes, m);
                if (!outline) continue;
                const double half = g.width / 2 * std::max(sx, sy);
                unite(box, Box{outline->x0 - half, outline->y0 - half, outline->x1 + half,
                               outline->y1 + half});
                reach = std::max(reach, g.width / 2 * frob);
            }
        }
        for (int i : fs.oneByOne) {
            const ShapeSpan& span = def->shapes[i];
            unite(box, shapeBounds(span.shape, span.geometry(), m));
            reach = std::max(reach, strokeReach(span.shape, m));
        }
    }

    static constexpr double kHitSlack = 0.01;  // rounding between stage and local points

    // Stage bounds and hit boxes of a clip and its subtree, worked out once per change.
    const GeometryCache& bounded(const Clip& c) const {
        return c.geometry.boundsValid ? c.geometry : rebound(c);
    }
    const GeometryCache& rebound(const Clip& c) const {
        GeometryCache& g = c.geometry;
        if (!g.ownValid) {
            const Matrix& m = g.worldValid ? g.world : world(c);
            std::optional<Box> box;
            double reach = 0;
            shapeBox(c, m, box, reach);
            g.ownHit = box;
            if (g.ownHit) {
                reach += kHitSlack;
                g.ownHit = Box{box->x0 - reach, box->y0 - reach, box->x1 + reach, box->y1 + reach};
            }
            unite(box, placedTextBox(c, m));
            g.own = box;
            g.ownValid = true;
        }
        std::optional<Box> box = g.own;
        g.treeHit = g.ownHit;
        for (ClipId k : c.children) {
            if (const Clip* kc = raw(k)) {
                const GeometryCache& kg = bounded(*kc);
                unite(box, kg.bounds);
                unite(g.treeHit, kg.treeHit);
            }
        }
        g.bounds = box;
        g.boundsValid = true;
        return g;
    }

    static bool inside(const std::optional<Box>& b, Point p) { return b && b->contains(p); }

    template <class F>
    void eachShape(const Clip& c, F f) const {
        if (!c.symbol) return;
        const SymbolDef& def = *c.symbol;
        if (def.shapesByFrame.size() == def.frames.size()) {
            for (int i : def.shapesByFrame[c.frame - 1]) {
                const ShapeSpan& s = def.shapes[i];
                f(s.shape, s.geometry());
            }
            return;
        }
        int total = def.totalFrames();
        for (const ShapeSpan& s : def.shapes) {
            if (!s.covers(c.frame, total)) continue;
            f(s.shape, s.geometry());
        }
    }

    void boundsOf(const Clip& c, const Matrix& m, std::optional<Box>& box) const {
        std::optional<Box> own;
        double reach = 0;
        shapeBox(c, m, own, reach);
        unite(box, own);
        unite(box, placedTextBox(c, m));
        for (ClipId k : c.children)
            if (const Clip* kc = raw(k)) boundsOf(*kc, m * local(*kc), box);
    }

    bool ownShapesHit(const Clip& c, Point p) const {
        const Matrix* inv = inverse(c);
        if (!inv) return false;
        Point local = inv->apply(p);
        bool hit = false;
        eachShape(c, [&](const Shape& s, const ShapeGeometry& g) {
            hit = hit || shapeContains(s, g, local);
        });
        return hit;
    }

    bool hits(const Clip& c, Point p) const {
        const GeometryCache& g = bounded(c);
        if (!inside(g.treeHit, p)) return false;
        if (inside(g.ownHit, p) && ownShapesHit(c, p)) return true;
        for (ClipId k : c.children)
            if (const Clip* kc = raw(k); kc && hits(*kc, p)) return true;
        return false;
    }

    // Front-most shown clip whose own shapes contain p; text fields do not block.
    ClipId pickShape(const Clip& c, Point p) const {
        if (!c.visible || !c.takesPointer) return {};
        const GeometryCache& g = bounded(c);
        if (!inside(g.treeHit, p)) return {};
        for (auto it = c.children.rbegin(); it != c.children.rend(); ++it) {
            const Clip* kc = raw(*it);
            if (!kc) continue;
            ClipId found = pickShape(*kc, p);
            if (found.valid()) return found;
        }
        if (c.text) return {};
        if (inside(g.ownHit, p) && ownShapesHit(c, p)) return c.id;
        return {};
    }

    // The clips whose playhead moves this tick, in display order.
    void collectPlaying(const Clip& c, std::vector<ClipId>& out) const {
        if (isStill(c)) return;
        if (c.playing && c.symbol && c.symbol->frames.size() > 1) out.push_back(c.id);
        for (ClipId k : c.children)
            if (const Clip* kc = live(k)) collectPlaying(*kc, out);
    }

    // Works out every descendant too, as asPlacedKnown promises.
    bool isAsPlaced(const Clip& c) const {
        if (c.asPlacedKnown) return c.asPlaced;
        bool placed = true;
        const SymbolDef* def = c.symbol;
        for (ClipId k : c.children) {
            const Clip* kc = raw(k);
            if (!kc) continue;
            const bool own = def && kc->timelineParent == c.id && !kc->movedByCode &&
                             kc->placement >= 0 &&
                             kc->placement < static_cast<int>(def->children.size()) &&
                             sameSymbol(def->children[kc->placement], kc->symbol);
            placed = isAsPlaced(*kc) && own && placed;
        }
        c.asPlacedKnown = true;
        c.asPlaced = placed;
        return placed;
    }

    // The outer box (Stage::outerBox) worked out for the clip's stage matrix: false for a clip
    // without a symbol.
    bool outerBoxAnew(const Clip& c) const {
        if (!c.symbol) return false;
        GeometryCache& g = c.geometry;
        const Matrix& m = world(c);
        const SymbolExtent& e = stage.library_.extent(*c.symbol);
        g.outerKnown = e.known;
        g.outer.reset();
        if (e.box) {
            const Box b = seenThrough(*e.box, m);
            const double stretch = stretchOf(m);
            const double size =
                std::fabs(b.x0) + std::fabs(b.y0) + std::fabs(b.x1) + std::fabs(b.y1);
            const double pad = 2 * e.strokeHalf * stretch + kHitSlack + 1e-3 + 1e-6 * size;
            g.outer = Box{b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
        }
        g.outerValid = true;
        return true;
    }

    // Works out every descendant too, as stillKnown promises.
    bool isStill(const Clip& c) const {
        if (c.stillKnown) return c.still;
        bool still = !c.symbol || c.symbol->frames.size() <= 1;
        for (ClipId k : c.children)
            if (const Clip* kc = live(k)) still = isStill(*kc) && still;
        c.stillKnown = true;
        c.still = still;
        return still;
    }
};

Stage::Stage(const SymbolLibrary& library, const BehaviourRegistry& behaviours, Services& services)
    : impl_(std::make_unique<Impl>(*this, behaviours)), library_(library), services_(services) {
    top_ = impl_->allocate();
    Clip* t = impl_->raw(top_);
    t->playing = false;
}

Stage::~Stage() {
    // Free everything while the stage is still whole, so behaviours can unsubscribe.
    impl_->eventDepth = 1;
    impl_->release(top_);
    impl_->eventDepth = 0;
    impl_->flush();
}

ClipRef Stage::start(std::string_view symbol, std::string_view name) {
    Impl::Scope scope(*impl_);
    ClipId id = impl_->create(symbol, name, top_, {}, -1, 0, {}, true);
    return ref(id);
}

ClipRef Stage::find(std::string_view path) { return ref(top_).path(path); }

std::string Stage::pathOf(ClipId id) const {
    std::string out;
    const Clip* c = get(id);
    while (c && c->id != top_) {
        out = out.empty() ? c->name : c->name + "/" + out;
        c = get(c->parent);
    }
    return out;
}

void Stage::gotoAndStop(ClipId id, int frame) { impl_->gotoFrame(id, frame, false); }
void Stage::gotoAndPlay(ClipId id, int frame) { impl_->gotoFrame(id, frame, true); }
void Stage::gotoAndStop(ClipId id, std::string_view label) {
    if (Clip* c = get(id); c && c->symbol)
        if (int f = c->symbol->frameOfLabel(label)) impl_->gotoFrame(id, f, false);
}
void Stage::gotoAndPlay(ClipId id, std::string_view label) {
    if (Clip* c = get(id); c && c->symbol)
        if (int f = c->symbol->frameOfLabel(label)) impl_->gotoFrame(id, f, true);
}
void Stage::play(ClipId id) {
    if (Clip* c = get(id)) impl_->setPlaying(*c, true);
}
void Stage::stop(ClipId id) {
    if (Clip* c = get(id)) impl_->setPlaying(*c, false);
}

void Stage::setTransform(ClipId id, const Transform& t) {
    if (Clip* c = get(id)) impl_->setTransformByCode(*c, t);
}

double Stage::height(ClipId id) const {
    const Clip* c = get(id);
    if (!c) return 0;
    std::optional<Box> box;
    impl_->boundsOf(*c, impl_->local(*c), box);
    return box ? box->height() : 0;
}

void Stage::setHeight(ClipId id, double h) {
    Clip* c = get(id);
    if (!c) return;
    Transform unscaled = c->transform;
    unscaled.scaleY = 1;
    std::optional<Box> box;
    impl_->boundsOf(*c, unscaled.matrix(), box);
    double unit = box ? box->height() : 0;
    if (unit > 0) {
        unscaled.scaleY = h / unit;
        impl_->setTransformByCode(*c, unscaled);
    }
}

void Stage::setVisible(ClipId id, bool visible) {
    if (Clip* c = get(id)) c->visible = visible;
}

bool Stage::shownOnStage(ClipId id) const {
    const Clip* c = get(id);
    while (c) {
        if (!c->visible) return false;
        if (c->id == top_) return true;
        c = get(c->parent);
    }
    return false;
}

void Stage::bringToFront(ClipId id) {
    Clip* c = get(id);
    Clip* p = c ? get(c->parent) : nullptr;
    if (!p) return;
    c->depth = impl_->frontDepth(*p);
    auto& list = p->children;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    list.push_back(id);
    ++p->childrenVersion;
    impl_->treeMoved(*c);  // the order clips advance in
}

void Stage::moveInto(ClipId id, ClipId parent) {
    Clip* c = get(id);
    Clip* p = get(parent);
    if (!c || !p || c->id == top_) return;
    for (const Clip* a = p; a; a = get(a->parent))
        if (a->id == id) return;  // never into its own subtree
    if (impl_->inFrontOf(*p, *c)) {
        // Where it would go already (a button kept on top every tick): nothing moves, and
        // nothing cached about the tree is forgotten.
        impl_->noteAdoption(*c);
        return;
    }
    impl_->detach(*c);
    c->depth = impl_->frontDepth(*p);
    p->children.push_back(id);
    impl_->childrenChanged(*p);
    impl_->treeMoved(*c);
    c->parent = parent;
    impl_->placementChanged(*c);
    impl_->noteAdoption(*c);
}

void Stage::moveToTop(ClipId id) { moveInto(id, top_); }

Matrix Stage::stageMatrix(ClipId id) const { return impl_->stageMatrix(id); }

Point Stage::localToStage(ClipId id, Point local) const { return stageMatrix(id).apply(local); }

std::optional<Box> Stage::stageBounds(ClipId id) const {
    const Clip* c = get(id);
    if (!c) return std::nullopt;
    return impl_->bounded(*c).bounds;
}

bool Stage::outerBoxAnew(const Clip& c) const { return impl_->outerBoxAnew(c); }
bool Stage::asPlaced(const Clip& c) const { return impl_->isAsPlaced(c); }
const std::optional<Box>& Stage::exactBounds(const Clip& c) const {
    return impl_->bounded(c).bounds;
}
const std::optional<Box>& Stage::exactHitBox(const Clip& c) const {
    return impl_->bounded(c).treeHit;
}

bool Stage::hitTest(ClipId id, Point p) const {
    const Clip* c = get(id);
    if (!c) return false;
    // A point outside the outer box misses, without the bounds worked out again.
    if (!c->geometry.boundsValid) {
        const std::optional<Box>* outer = outerBox(*c);
        if (outer && !(*outer && (*outer)->contains(p))) return false;
    }
    return impl_->hits(*c, p);
}

void Stage::setText(ClipId id, std::string text) {
    if (Clip* c = get(id); c && c->text) c->text->style.text = std::move(text);
}

bool Stage::onTick(ClipId owner, std::string_view name, Handler h) {
    if (!get(owner)) return false;
    Subscription s;
    s.owner = owner;
    s.name = std::string(name);
    s.handler = std::move(h);
    return impl_->subscribe(impl_->ticks, std::move(s));
}
void Stage::offTick(ClipId owner, std::string_view name) {
    impl_->unsubscribe(impl_->ticks, owner, name, {}, PointerEvent::Click);
}
bool Stage::onStageKey(ClipId owner, std::string_view name, KeyHandler h) {
    return get(owner) && impl_->subscribeKey(impl_->stageKeys, owner, name, std::move(h));
}
void Stage::offStageKey(ClipId owner, std::string_view name) {
    impl_->unsubscribe(impl_->stageKeys, owner, name, {}, PointerEvent::Click);
}
bool Stage::onAppKey(ClipId owner, std::string_view name, KeyHandler h) {
    return get(owner) && impl_->subscribeKey(impl_->appKeys, owner, name, std::move(h));
}
void Stage::offAppKey(ClipId owner, std::string_view name) {
    impl_->unsubscribe(impl_->appKeys, owner, name, {}, PointerEvent::Click);
}
bool Stage::onPointer(ClipId target, PointerEvent kind, ClipId owner, std::string_view name,
                      Handler h) {
    if (!get(owner) || !get(target)) return false;
    Subscription s;
    s.owner = owner;
    s.name = std::string(name);
    s.target = target;
    s.kind = kind;
    s.handler = std::move(h);
    return impl_->subscribe(impl_->pointers, std::move(s));
}
void Stage::offPointer(ClipId target, PointerEvent kind, ClipId owner, std::string_view name) {
    impl_->unsubscribe(impl_->pointers, owner, name, target, kind);
}
bool Stage::listens(ClipId target, PointerEvent kind) const {
    for (const Subscription& s : impl_->pointers.list)
        if (s.live && s.target == target && s.kind == kind) return true;
    return false;
}
bool Stage::listensAny(ClipId target) const {
    for (const Subscription& s : impl_->pointers.list)
        if (s.live && s.target == target) return true;
    return false;
}
std::size_t Stage::tickHandlerCount() const { return impl_->ticks.size(); }
std::size_t Stage::tickHandlerCount(ClipId owner, std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        impl_->ticks.list.begin(), impl_->ticks.list.end(),
        [&](const Subscription& e) { return e.live && e.owner == owner && e.name == name; }));
}
std::size_t Stage::stageKeyHandlerCount() const { return impl_->stageKeys.size(); }
std::size_t Stage::appKeyHandlerCount() const { return impl_->appKeys.size(); }

void Stage::tick() {
    Impl::Scope scope(*impl_);
    ++ticks_;
    // A tick started from inside a tick works on its own lists.
    std::vector<ClipId> ownPlaying;
    std::vector<FrameEntry> ownEntered;
    const bool nested = impl_->ticking;
    std::vector<ClipId>& playing = nested ? ownPlaying : impl_->playing;
    std::vector<FrameEntry>& entered = nested ? ownEntered : impl_->entered;
    impl_->ticking = true;
    entered.clear();
    // Collected again only when the tree, its order or a clip's playing has changed since.
    if (nested || impl_->collectedVersion != impl_->playingVersion) {
        playing.clear();
        if (const Clip* t = get(top_)) impl_->collectPlaying(*t, playing);
        if (!nested) {
            impl_->collectedVersion = impl_->playingVersion;
            impl_->stoppedSinceCollected = false;
        }
    } else if (impl_->stoppedSinceCollected) {
        // The same tree and no clip started: what a new walk would collect is the list less
        // the clips that stopped, in the same order.
        std::erase_if(playing, [this](ClipId id) {
            const Clip* c = get(id);
            return !c || !c->playing;
        });
        impl_->stoppedSinceCollected = false;
    }
    impl_->each(impl_->ticks, [](Subscription& s) {
        if (s.handler) s.handler();
    });
    std::vector<FrameEntry>* outer = impl_->queue;
    impl_->queue = &entered;
    for (ClipId id : playing) {
        Clip* c = get(id);
        if (!c || !c->playing) continue;
        int next = c->frame >= c->totalFrames() ? 1 : c->frame + 1;
        impl_->changeFrame(*c, next);
        // A frame with no script, no cue and no action to run is left out of the script
        // step: nothing would be run for it there.
        if (c->behaviour || Impl::framesWork(*c->symbol, next)) entered.push_back({id, next});
    }
    impl_->queue = outer;
    for (std::size_t i = 0; i < entered.size(); ++i) {
        FrameEntry e = entered[i];
        impl_->runScript(e.id, e.frame);
    }
    impl_->ticking = nested;
}

void Stage::keyDown(const KeyEvent& key) {
    Impl::Scope scope(*impl_);
    impl_->each(impl_->appKeys, [&](Subscription& s) {
        if (s.keyHandler) s.keyHandler(key);
    });
    impl_->each(impl_->stageKeys, [&](Subscription& s) {
        if (s.keyHandler) s.keyHandler(key);
    });
}

void Stage::dispatch(ClipId target, PointerEvent kind) {
    Impl::Scope scope(*impl_);
    if (!shownOnStage(target)) return;
    impl_->each(impl_->pointers, [&](Subscription& s) {
        if (s.target == target && s.kind == kind && shownOnStage(target) && s.handler) s.handler();
    });
}

ClipId Stage::pick(Point p) const {
    const Clip* t = get(top_);
    if (!t) return {};
    ClipId hit = impl_->pickShape(*t, p);
    for (const Clip* c = get(hit); c; c = get(c->parent))
        if (listensAny(c->id)) return c->id;
    return {};
}

void Stage::pointerMove(Point p) {
    Impl::Scope scope(*impl_);
    pointer_ = p;
    ClipId now = pick(p);
    if (now == hovered_) return;
    ClipId old = hovered_;
    hovered_ = now;
    if (get(old)) dispatch(old, PointerEvent::Out);
    if (get(now)) dispatch(now, PointerEvent::Over);
}

void Stage::pointerDown(Point p) {
    Impl::Scope scope(*impl_);
    pointerMove(p);
    pressed_ = hovered_;
}

void Stage::pointerUp(Point p) {
    Impl::Scope scope(*impl_);
    pointerMove(p);
    ClipId pressed = pressed_;
    pressed_ = {};
    if (get(pressed) && pressed == hovered_) dispatch(pressed, PointerEvent::Click);
}

void Stage::tap(Point p) {
    Impl::Scope scope(*impl_);
    pointerDown(p);
    pointerUp(p);
}

void Stage::deliver(const std::function<void()>& f) {
    Impl::Scope scope(*impl_);
    if (f) f();
}

void Stage::setFocus(ClipId id) {
    if (get(id)) impl_->focus = id;
}
void Stage::clearFocus() { impl_->focus = {}; }
ClipId Stage::focus() const { return get(impl_->focus) ? impl_->focus : ClipId{}; }

std::size_t Stage::liveClipCount() const {
    std::size_t n = 0;
    for (const auto& s : impl_->slots)
        if (s.clip && !s.clip->released) ++n;
    return n;
}

ClipRef Stage::createChild(ClipId parent, std::string_view symbol, std::string_view name) {
    Impl::Scope scope(*impl_);
    Clip* p = get(parent);
    if (!p) return {};
    ClipId id = impl_->create(symbol, name, parent, {}, -1, impl_->frontDepth(*p), {}, true);
    return ref(id);
}

void Stage::release(ClipId id) {
    if (id == top_) return;
    impl_->release(id);
}

}  // namespace bc
