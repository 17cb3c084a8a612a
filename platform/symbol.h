#pragma once
// Symbol definitions: the data that describes a kind of clip (frames, labels, shapes,
// placed children, text). The art builds them; the runtime instantiates them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "platform/shared.h"

namespace bc {

enum class TextAlign { Left, Center, Right };

// Which of the game's two type faces a text is set in: the rounded display face for
// titles, buttons and numbers, the plain one for small print. The families themselves
// are chosen in one place, render/type_faces.h.
enum class TextFace { Plain, Display };

// A text field. Its box is in the field clip's own coordinates; text is laid out inside it
// (one line per '\n'), vertically centred.
struct TextStyle {
    std::string text;  // initial text
    double size = 16;
    Color color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    TextFace face = TextFace::Plain;
    Box box{0, 0, 100, 20};
    Color outline{0, 0, 0, 0};  // optional outline for contrast (alpha 0: none)
    double outlineWidth = 0;
};

struct SymbolDef;
class SymbolLibrary;

// A child placed on a span of frames. A child keeps its state while consecutive frames
// place it under the same name and symbol. Its transform is set when it is created and
// whenever the frame entered starts a different placement of it (a new keyframe); a
// tweened placement sets it on every frame of its span.
struct Placement {
    std::string name;
    std::string symbol;
    int depth = 0;
    int first = 1, last = 0;  // inclusive frame span; last 0: through the last frame
    Transform transform;
    std::optional<Transform> tweenTo;  // transform on frame `last`, linear in between
    bool visible = true;
    // The symbol named, once SymbolLibrary::symbolOf has found it, and in which library (a
    // symbol once found stays where it is).
    mutable const SymbolDef* found = nullptr;
    mutable const SymbolLibrary* foundIn = nullptr;
    Transform at(int frame, int totalFrames) const;
    bool covers(int frame, int totalFrames) const;
};

// A placement of `symbol` as `name` on frames first..last (last 0: through the last frame).
Placement placement(std::string_view name, std::string_view symbol, int depth, Transform t = {},
                    int first = 1, int last = 0);

// A shape as the library keeps it: symbols that draw the same shape (the art repeats many
// across frames and symbols) share one, and with it what hit tests and bounds work out of it.
struct SharedShape {
    Shape shape;
    // Worked out the first time a hit test or a bound needs it, so that they need not
    // flatten curves again; most symbols are never shown in a given run, and working it
    // out for every shape stood between the start and the first frame.
    mutable std::unique_ptr<const ShapeGeometry> geometry;
};

struct ShapeSpan {
    ShapeSpan(int first, int last, Shape s);
    ShapeSpan(int first, int last, Shared<const SharedShape> s);
    ShapeSpan(const ShapeSpan& o) : ShapeSpan(o.first, o.last, o.shared_) {}
    ShapeSpan(ShapeSpan&& o) noexcept
        : first(o.first), last(o.last), shared_(o.shared_), shape(shared_->shape) {}
    ShapeSpan& operator=(const ShapeSpan&) = delete;  // `shape` names one shape for good

    bool covers(int frame, int totalFrames) const;
    int first = 1, last = 0;  // inclusive; last 0: through the last frame

private:
    Shared<const SharedShape> shared_;  // declared before `shape`, which refers into it

public:
    const Shape& shape;
    const ShapeGeometry& geometry() const;
    const Shared<const SharedShape>& shared() const { return shared_; }
};

// What the art itself does on entering a frame, after the behaviour's script.
struct FrameAction {
    enum class Kind { None, Stop, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::None;
    int frame = 0;      // target frame, when label is empty
    std::string label;  // target label
};

struct FrameDef {
    std::string label;  // empty: no label
    FrameAction action;
    std::string sound;  // sound cue started on entering the frame (empty: none)
};

enum class SymbolKind { Clip, Button, Text };

// Motion that only the renderer adds, as it draws a clip of the symbol: the tree, its
// bounds and its hit tests never see it, so the rules and the scripted player find every
// clip where its timeline put it. A weight w from the wave moves, turns and stretches the
// clip about its pivot and fades it, each by its amount at w = 1.
struct DrawMotion {
    // What drives the cycle: the stage's ticks (a loop of `period` ticks, each clip at a
    // point of its own unless inStep), or the clip's own timeline (frame 1 to the last).
    enum class Clock { Ticks, Timeline };
    // One cycle, phase p from 0 to 1: Sine sin(2 pi p); Hop a quick jump up to 1 and back
    // in the first fifth, else 0; Blink 0 for the first twentieth, else 1; Ramp p; Late 0
    // for the first half, then up to 1; Ease from 0 to 1, fast and then slowing. On the timeline p
    // runs from 0 on frame `first` to 1 on frame `last` and holds outside them; on ticks the motion
    // applies on those frames only.
    enum class Wave { Sine, Hop, Blink, Ramp, Late, Ease };
    Clock clock = Clock::Ticks;
    Wave wave = Wave::Sine;
    int period = 48;
    bool inStep = false;
    int first = 1, last = 0;  // the clip's frames it applies on (last 0: through the end)
    Point pivot;
    double dx = 0, dy = 0;        // moved
    double turn = 0;              // degrees
    double growX = 0, growY = 0;  // stretched by 1 + grow
    double fade = 0;              // opacity lost
    // Numbers in the texts of the clip and its children are shown at w times their value
    // (a count up to the true number as w reaches 1).
    bool countUp = false;
};

// Frames first..last of a looping idle animation that the renderer shows shifted by a
// phase of each clip's own, so that neighbours started together do not move in step. What
// the tree holds, and so every hit test, stays on the clip's true frame.
struct DrawLoop {
    int first = 0, last = 0;  // 0: none
};

// What bounds need of one frame's shapes: the union of their boxes in the symbol's own
// space (the shapes that draw nothing left out) and the widest stroke's half width.
struct FrameShapes {
    std::optional<Box> box;
    double strokeHalf = 0;
    bool made = false;  // box and strokeHalf are worked out (the first time they are asked for)
    // For a turned clip, worked out the first time one is bounded (few symbols ever turn):
    // the outline points of the plain filled shapes that can be the furthest in some
    // direction (the others lie behind one of these in both x and y, so no matrix can take
    // them further out), the same for stroked outlines by stroke width, and the ellipses,
    // bounded one by one. Together they give the same box as bounding every shape alone.
    struct Stroked {
        double width = 0;
        std::vector<Point> extremes;  // of the outlines stroked this wide
    };
    struct Turned {
        std::vector<Point> extremes;
        std::vector<Stroked> stroked;  // strokes of one width share their padding
        std::vector<int> oneByOne;     // indices into SymbolDef::shapes
    };
    const Turned& turned(const SymbolDef& def, const std::vector<int>& shapes) const;

private:
    mutable Shared<const Turned> turned_;
};

// A box in a symbol's own space that holds, on every frame and whatever frames its timeline
// children show, its own shapes and text and those of all the clips its timelines place (as
// they place them), and the widest stroke's half width as seen from that space. A clip whose
// subtree is as its timelines made it lies inside the box seen through its matrix, padded
// for strokes: a test that misses the box needs no exact bounds to answer no.
struct SymbolExtent {
    std::optional<Box> box;  // none: nothing in the subtree is ever bounded
    double strokeHalf = 0;
    bool known = false;  // false: no such box (a symbol placing itself, or one not there)
};

struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::vector<FrameDef> frames{FrameDef{}};  // frames[0] is frame 1
    std::vector<ShapeSpan> shapes;             // drawn under the children, in order
    std::vector<Placement> children;
    std::optional<TextStyle> text;    // SymbolKind::Text
    std::vector<DrawMotion> motions;  // look only, applied in order
    DrawLoop drawLoop;                // look only
    // Indices into `shapes` drawn on each frame (index 0: frame 1), by SymbolLibrary::add.
    std::vector<std::vector<int>> shapesByFrame;
    // Index 0: frame 1, by SymbolLibrary::add; frames showing the same shapes share one.
    std::vector<Shared<FrameShapes>> frameShapes;
    const FrameShapes& shapesOfFrame(int frame) const;  // box and strokeHalf worked out
    // The placements covering each frame, in their order in `children`: frame f's are
    // placedOn[placedFrom[f - 1]] up to placedOn[placedFrom[f]], by SymbolLibrary::add (empty
    // before). And for each frame a group: frames in a row that place the same children
    // with no tween among them share one (their first frame), a frame with a tween has 0.
    // Moving between two frames of one group leaves every child as it was.
    std::vector<int> placedOn;
    std::vector<std::uint32_t> placedFrom;
    std::vector<int> stillGroup;
    // The same, tweens or not: frames in a row that place the same placements share their
    // first frame. Moving between two of them moves only the tweened children.
    std::vector<int> placedGroup;
    // For each placement, the first placement of the same instance name, so that names
    // compare as numbers (by SymbolLibrary::add; empty before).
    std::vector<int> nameOf;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    int frameOfLabel(std::string_view label) const;  // 0 when absent
    const std::string& labelOf(int frame) const;     // empty when none

private:
    friend class SymbolLibrary;
    // Worked out the first time a clip of the symbol is tested against a box (SymbolLibrary).
    enum class ExtentState : std::uint8_t { NotMade, Making, Made };
    mutable SymbolExtent extent_;
    mutable ExtentState extentState_ = ExtentState::NotMade;
    mutable const SymbolLibrary* extentIn_ = nullptr;  // the library it was made in
};

// Fluent construction used by the art. Names are taken as views: the art passes literals,
// and building the strings here rather than at every call keeps the art's code small.
class SymbolBuilder {
public:
    explicit SymbolBuilder(std::string_view name, SymbolKind kind = SymbolKind::Clip);
    SymbolBuilder& frames(int count);
    SymbolBuilder& label(int frame, std::string_view label);
    SymbolBuilder& stopAt(int frame);
    SymbolBuilder& gotoAndPlayAt(int frame, int target);
    SymbolBuilder& gotoAndPlayAt(int frame, std::string_view target);
    SymbolBuilder& gotoAndStopAt(int frame, int target);
    SymbolBuilder& sound(int frame, std::string_view cue);
    SymbolBuilder& shape(Shape s);                       // on every frame
    SymbolBuilder& shape(int first, int last, Shape s);  // on a span
    SymbolBuilder& place(Placement p);
    SymbolBuilder& place(std::string_view name, std::string_view symbol, int depth,
                         Transform t);  // all frames
    SymbolBuilder& text(TextStyle style);
    SymbolBuilder& motion(DrawMotion m);
    SymbolBuilder& drawLoop(int first, int last);
    // Hands the definition over; the builder is spent (a copy would double what the art
    // allocates at start).
    SymbolDef build() { return std::move(def_); }
    SymbolDef& def() { return def_; }
    // For a literal name: the view is then made here, once, rather than at every call.
    explicit SymbolBuilder(const char* name, SymbolKind kind = SymbolKind::Clip);

private:
    SymbolDef def_;
};

// The symbols by name, every distinct shape kept once (a shape repeated anywhere in the art
// is a single copy) and the storage trimmed to what it holds. Part of the symbols can be
// registered later: the first time a name is not found, or on complete(), so that a front
// end can show its first screen before the rest of the art is built. What a library
// answers never depends on when that happens.
class SymbolLibrary {
public:
    using Registration = void (*)(SymbolLibrary&);
    void add(SymbolDef def);
    void later(Registration more);  // runs at the first miss of find(), or on complete()
    bool registerNext() const;      // the next part left for later; false when none is left
    void complete() const;
    bool completed() const { return later_.empty(); }
    const SymbolDef* find(std::string_view name) const;
    const std::map<std::string, SymbolDef, std::less<>>& all() const {
        complete();
        return symbols_;
    }
    std::size_t distinctShapes() const { return shapes_.size(); }
    // The symbol's extent over all its frames and its timeline children's (see SymbolExtent).
    const SymbolExtent& extent(const SymbolDef& def) const;
    // The symbol a placement names, as find() answers; kept in the placement once found.
    const SymbolDef* symbolOf(const Placement& p) const {
        return p.found && p.foundIn == this ? p.found : findFor(p);
    }

private:
    const SymbolDef* findFor(const Placement& p) const;
    Shared<const SharedShape> pooled(const Shared<const SharedShape>& s);

    // Grown by what was left for later, even through a const library: what is there never
    // changes, and a symbol once found stays where it is (map nodes do not move).
    mutable std::map<std::string, SymbolDef, std::less<>> symbols_;
    mutable std::vector<Registration> later_;
    mutable std::vector<Shared<const SharedShape>> shapes_;  // distinct, as added
    mutable std::vector<std::uint32_t> slots_;  // open-addressed index into shapes_ (+1; 0: empty)
};

}  // namespace bc
