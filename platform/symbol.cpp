/*
 * Builds symbol definitions through a chained builder, then indexes them for the display to read
 * frame by frame. The builder fills one definition; adding that to the library pools its shapes,
 * trims its vectors and builds the per-frame tables, which the frame queries here need in place.
 * Frames count from 1 while the vectors count from 0, hence the many "- 1" offsets. Boxes, hulls
 * and extents are left until first asked for, then kept inside objects that callers see as const.
 */
#include "platform/symbol.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {
// A last frame of 0 or less means "to the end of the timeline": with 10 frames, 0 gives 10 and 4
// gives 4. A last beyond the total comes back unchanged.
int lastOf(int last, int total) { return last <= 0 ? total : last; }
}  // namespace

// Both ends count. The total matters only for an open last, so a fixed last above it is not cut
// down here.
bool Placement::covers(int frame, int totalFrames) const {
    return frame >= first && frame <= lastOf(last, totalFrames);
}

// Moves linearly from transform on the first frame to tweenTo on the last: over frames 1 to 5,
// frame 2 gives t = 0.25. Nothing clamps t, so a frame outside the span extrapolates.
Transform Placement::at(int frame, int totalFrames) const {
    if (!tweenTo) return transform;
    int end = lastOf(last, totalFrames);
    // A one-frame tween has no length to divide by; it keeps its start transform.
    if (end <= first) return transform;
    double t = double(frame - first) / double(end - first);
    return Transform::lerp(transform, *tweenTo, t);
}

Placement placement(std::string_view name, std::string_view symbol, int depth, Transform t,
                    int first, int last) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.depth = depth;
    p.first = first;
    p.last = last;
    p.transform = t;
    return p;
}

namespace {

template <class T>
void trim(std::vector<T>& v) {
    if (v.capacity() > v.size()) v.shrink_to_fit();
}

// Trimming happens here because the shape is const once shared. Its geometry starts empty and is
// filled by ShapeSpan::geometry().
Shared<const SharedShape> kept(Shape s) {
    trim(s.points);
    trim(s.ops);
    s.fill.gradient.shrink();
    s.stroke.gradient.shrink();
    return Shared<const SharedShape>::make(SharedShape{std::move(s), {}});
}

}  // namespace

ShapeSpan::ShapeSpan(int first, int last, Shape s) : ShapeSpan(first, last, kept(std::move(s))) {}

// shape is set from shared_, since s has already been moved from. Members initialise in
// declaration order, so shared_ has to stay declared before shape.
ShapeSpan::ShapeSpan(int first, int last, Shared<const SharedShape> s)
    : first(first), last(last), shared_(std::move(s)), shape(shared_->shape) {}

bool ShapeSpan::covers(int frame, int totalFrames) const {
    return frame >= first && frame <= lastOf(last, totalFrames);
}

// The first frame with the label wins, and the result is 1-based, which leaves 0 free for "not
// found". Unlabelled frames are skipped, so an empty label finds nothing.
int SymbolDef::frameOfLabel(std::string_view label) const {
    for (int i = 0; i < totalFrames(); ++i)
        if (!frames[i].label.empty() && frames[i].label == label) return i + 1;
    return 0;
}

// An out-of-range frame yields a static empty string, so the returned reference stays valid.
const std::string& SymbolDef::labelOf(int frame) const {
    static const std::string none;
    if (frame < 1 || frame > totalFrames()) return none;
    return frames[frame - 1].label;
}

SymbolBuilder::SymbolBuilder(std::string_view name, SymbolKind kind) {
    def_.name = name;
    def_.kind = kind;
}

// A count below the present one cuts frames off, along with labels, actions and sounds set on
// them.
SymbolBuilder& SymbolBuilder::frames(int count) {
    if (count < 1) count = 1;
    def_.frames.resize(static_cast<size_t>(count));
    return *this;
}

namespace {
// Grows the timeline to reach the frame: a label on frame 8 of a 3-frame symbol makes it 8 frames
// long. Frames below 1 fall on frame 1. A later growth may move the frames, so use the reference
// at once.
FrameDef& frameAt(SymbolDef& d, int frame) {
    if (frame < 1) frame = 1;
    if (frame > d.totalFrames()) d.frames.resize(static_cast<size_t>(frame));
    return d.frames[static_cast<size_t>(frame - 1)];
}
}  // namespace

SymbolBuilder& SymbolBuilder::label(int frame, std::string_view label) {
    frameAt(def_, frame).label = label;
    return *this;
}

// A frame holds a single action; a later stop or goto on the same frame replaces it.
SymbolBuilder& SymbolBuilder::stopAt(int frame) {
    frameAt(def_, frame).action = {FrameAction::Kind::Stop, 0, {}};
    return *this;
}

SymbolBuilder& SymbolBuilder::gotoAndPlayAt(int frame, int target) {
    frameAt(def_, frame).action = {FrameAction::Kind::GotoAndPlay, target, {}};
    return *this;
}

// The label is stored as text and not looked up here, so it may be given to a frame afterwards.
SymbolBuilder& SymbolBuilder::gotoAndPlayAt(int frame, std::string_view target) {
    frameAt(def_, frame).action = {FrameAction::Kind::GotoAndPlay, 0, std::string(target)};
    return *this;
}

SymbolBuilder& SymbolBuilder::gotoAndStopAt(int frame, int target) {
    frameAt(def_, frame).action = {FrameAction::Kind::GotoAndStop, target, {}};
    return *this;
}

SymbolBuilder& SymbolBuilder::sound(int frame, std::string_view cue) {
    frameAt(def_, frame).sound = cue;
    return *this;
}

// The span 1 to 0 covers the whole timeline, including frames added after this call.
SymbolBuilder& SymbolBuilder::shape(Shape s) { return shape(1, 0, std::move(s)); }

SymbolBuilder& SymbolBuilder::shape(int first, int last, Shape s) {
    def_.shapes.emplace_back(first, last, std::move(s));
    return *this;
}

SymbolBuilder& SymbolBuilder::place(Placement p) {
    def_.children.push_back(std::move(p));
    return *this;
}

SymbolBuilder& SymbolBuilder::place(std::string_view name, std::string_view symbol, int depth,
                                    Transform t) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.depth = depth;
    p.first = 1;
    p.last = 0;
    p.transform = t;
    return place(std::move(p));
}

SymbolBuilder& SymbolBuilder::motion(DrawMotion m) {
    def_.motions.push_back(m);
    return *this;
}

SymbolBuilder& SymbolBuilder::drawLoop(int first, int last) {
    def_.drawLoop = {first, last};
    return *this;
}

// Overrides the kind given to the constructor.
SymbolBuilder& SymbolBuilder::text(TextStyle style) {
    def_.kind = SymbolKind::Text;
    def_.text = std::move(style);
    return *this;
}

// The explicit string_view selects the other constructor; passing name itself would delegate back
// to this one.
SymbolBuilder::SymbolBuilder(const char* name, SymbolKind kind)
    : SymbolBuilder(std::string_view(name), kind) {}

namespace {

// Points no other point matches or beats in both sx*x and sy*y, for each sign pair.
std::vector<Point> paretoFronts(const std::vector<Point>& pts) {
    std::vector<Point> out;
    std::vector<Point> q;
    // The largest a*x + b*y over the points lies on the front whose signs match a and b, so the
    // four fronts give the same box as all the points under any affine matrix. Of a square's
    // corners and its centre, the corners stay and the centre goes.
    for (double sx : {1.0, -1.0}) {
        for (double sy : {1.0, -1.0}) {
            // Turned so that the front's best point sorts first (negation is exact): the
            // one order of sortPoints then ranks by sx*x, then sy*y, both highest first.
            q.clear();
            for (Point p : pts) q.push_back({-sx * p.x, -sy * p.y});
            sortPoints(q);
            bool any = false;
            double best = 0;
            for (Point p : q) {
                // Sorted this way, each point is no better in x than those before it, so it earns
                // its place only with a strictly lower turned y. After (-3,-1) and (-2,-4),
                // (-1,-2) is dropped. The flag lets the first point in whatever its y.
                if (any && !(p.y < best)) continue;
                out.push_back({-sx * p.x, -sy * p.y});
                best = p.y;
                any = true;
            }
        }
    }
    // One point can lie on several fronts, a lone point on all four. Sorting puts equal points
    // side by side, which unique needs.
    sortPoints(out);
    out.erase(std::unique(out.begin(), out.end(),
                          [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
              out.end());
    return out;
}

}  // namespace

// Kept in the shared shape rather than in the span, so spans that pooled() gave the same shape
// prepare it once.
const ShapeGeometry& ShapeSpan::geometry() const {
    if (!shared_->geometry)
        shared_->geometry = std::make_unique<const ShapeGeometry>(prepare(shape));
    return *shared_->geometry;
}

// The frame is not checked: it must lie between 1 and the frame count of a definition that add()
// has processed.
const FrameShapes& SymbolDef::shapesOfFrame(int frame) const {
    FrameShapes& fs = *frameShapes[frame - 1];
    if (fs.made) return fs;
    for (int i : shapesByFrame[frame - 1]) {
        const ShapeSpan& span = shapes[i];
        const ShapeGeometry& g = span.geometry();
        if (!g.box || !shapeBounds(span.shape, g, Matrix{})) continue;
        const Box& b = *g.box;
        if (fs.box)
            fs.box->include(b);
        else
            fs.box = b;
        // The widest half stroke is kept beside the box: strokes of 2 and 6 leave 3.
        if (span.shape.stroke.visible() && span.shape.strokeWidth > 0)
            fs.strokeHalf = std::max(fs.strokeHalf, span.shape.strokeWidth / 2);
    }
    // Set even when nothing had bounds, so an empty frame is not worked through again.
    fs.made = true;
    return fs;
}

const FrameShapes::Turned& FrameShapes::turned(const SymbolDef& def,
                                               const std::vector<int>& shapes) const {
    // Once made, the result ignores the arguments, so callers must pass the same definition and
    // the shape list this object was made for.
    if (turned_) return *turned_;
    Turned t;
    for (int i : shapes) {
        const ShapeSpan& span = def.shapes[i];
        const ShapeGeometry& g = span.geometry();
        if (!g.box || !shapeBounds(span.shape, g, Matrix{})) continue;
        const bool stroked = span.shape.stroke.visible() && span.shape.strokeWidth > 0;
        const std::vector<Point>& hull = g.hull;
        // A curved edge has no finite set of points that gives its box at every angle, so an
        // ellipse is kept by index, stroked or not.
        if (span.shape.kind == ShapeKind::Ellipse) {
            t.oneByOne.push_back(i);
        } else if (stroked) {
            // Shapes of equal stroke width can pool their points, as the stroke widens them alike.
            // Widths 2, 2 and 5 make two groups.
            auto group = std::find_if(t.stroked.begin(), t.stroked.end(),
                                      [&](auto& g) { return g.width == span.shape.strokeWidth; });
            if (group == t.stroked.end())
                group = t.stroked.insert(t.stroked.end(), {span.shape.strokeWidth, {}});
            group->extremes.insert(group->extremes.end(), hull.begin(), hull.end());
        } else {
            t.extremes.insert(t.extremes.end(), hull.begin(), hull.end());
        }
    }
    // Reduced only after all shapes are gathered, so that one shape's points can rule out
    // another's.
    t.extremes = paretoFronts(t.extremes);
    for (auto& g : t.stroked) g.extremes = paretoFronts(g.extremes);
    turned_ = Shared<const Turned>::make(std::move(t));
    return *turned_;
}

// Returns the shape already kept with identical content, or keeps s and returns it.
Shared<const SharedShape> SymbolLibrary::pooled(const Shared<const SharedShape>& s) {
    // Kept at most half full, so that a probe soon meets an empty slot.
    if (2 * (shapes_.size() + 1) > slots_.size()) {
        // A slot holds an index into shapes_ plus one, with 0 for empty. The size starts at 64 and
        // doubles, staying a power of two as the mask requires. With 32 shapes kept, 2 * 33
        // exceeds 64 and the table grows to 128.
        std::vector<std::uint32_t> grown(std::max<std::size_t>(64, 2 * slots_.size()), 0);
        const std::size_t mask = grown.size() - 1;
        // The shapes kept are already distinct, so refilling looks only for an empty slot and
        // compares nothing.
        for (std::uint32_t k = 0; k < shapes_.size(); ++k) {
            std::size_t i = shapeHash(shapes_[k]->shape) & mask;
            while (grown[i]) i = (i + 1) & mask;
            grown[i] = k + 1;
        }
        slots_ = std::move(grown);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = shapeHash(s->shape) & mask;
    for (; slots_[i]; i = (i + 1) & mask) {
        const auto& known = shapes_[slots_[i] - 1];
        // Different shapes can share a hash or a run of slots, so content decides; the pointer
        // test merely spares that comparison.
        if (known == s || identical(known->shape, s->shape)) return known;
    }
    shapes_.push_back(s);
    // The probe stopped at an empty slot, and the size after the push is the new index plus one.
    slots_[i] = static_cast<std::uint32_t>(shapes_.size());
    return s;
}

void SymbolLibrary::add(SymbolDef def) {
    // The builder's vectors grew by doubling; the library keeps each at its size, and one
    // shape for all the spans that draw the same.
    std::vector<ShapeSpan> shapes;
    shapes.reserve(def.shapes.size());
    for (const ShapeSpan& span : def.shapes)
        shapes.emplace_back(span.first, span.last, pooled(span.shared()));
    def.shapes = std::move(shapes);
    trim(def.frames);
    trim(def.children);
    trim(def.motions);

    // Holds indices into def.shapes in span order, so the spans must not be reordered after this.
    def.shapesByFrame.assign(def.frames.size(), {});
    for (int f = 1; f <= def.totalFrames(); ++f)
        for (size_t i = 0; i < def.shapes.size(); ++i)
            if (def.shapes[i].covers(f, def.totalFrames()))
                def.shapesByFrame[f - 1].push_back(static_cast<int>(i));
    for (auto& frame : def.shapesByFrame) trim(frame);
    // Frames that show the same shapes share what bounds need of them.
    std::map<std::vector<int>, Shared<FrameShapes>> made;
    def.frameShapes.clear();
    def.frameShapes.reserve(def.shapesByFrame.size());
    for (size_t f = 0; f < def.shapesByFrame.size(); ++f) {
        const std::vector<int>& shapes = def.shapesByFrame[f];
        // Most frames show what the one before showed.
        if (f > 0 && shapes == def.shapesByFrame[f - 1]) {
            def.frameShapes.push_back(def.frameShapes.back());
            continue;
        }
        // Also joins frames that are apart: for lists A, B, A the third frame shares the first
        // one's object.
        auto& fs = made[shapes];
        if (!fs) fs = Shared<FrameShapes>::make();
        def.frameShapes.push_back(fs);
    }
    def.placedOn.clear();
    // placedOn is one flat list, and frame f owns the entries from placedFrom[f - 1] up to
    // placedFrom[f]. Frames placing {0}, {0, 1} and nothing give placedOn 0, 0, 1 and placedFrom
    // 0, 1, 3, 3.
    def.placedFrom.assign(1, 0);
    def.stillGroup.clear();
    def.placedGroup.clear();
    def.nameOf.clear();
    if (!def.children.empty()) {
        const int total = def.totalFrames();
        for (int f = 1; f <= total; ++f) {
            bool tween = false;
            for (size_t i = 0; i < def.children.size(); ++i) {
                if (!def.children[i].covers(f, total)) continue;
                def.placedOn.push_back(static_cast<int>(i));
                tween = tween || def.children[i].tweenTo.has_value();
            }
            def.placedFrom.push_back(static_cast<std::uint32_t>(def.placedOn.size()));
            // Most frames place what the one before placed; frames apart that place the same
            // are left in groups of their own, which only costs a look at their children.
            const bool samePlaced =
                f > 1 && std::equal(def.placedOn.begin() + def.placedFrom[f - 2],
                                    def.placedOn.begin() + def.placedFrom[f - 1],
                                    def.placedOn.begin() + def.placedFrom[f - 1],
                                    def.placedOn.begin() + def.placedFrom[f]);
            // Group 0 marks a frame with a tweened child, whose transform may change from frame to
            // frame. Other frames take the number of the first frame in their run.
            int group = tween ? 0 : f;
            if (group && samePlaced && def.stillGroup.back() != 0) group = def.stillGroup.back();
            def.stillGroup.push_back(group);
            // Unlike stillGroup, this ignores tweens: three frames tweening the same child get 0,
            // 0, 0 there and 1, 1, 1 here.
            def.placedGroup.push_back(samePlaced ? def.placedGroup.back() : f);
        }
        trim(def.placedOn);
        def.nameOf.resize(def.children.size());
        // Maps each child to the first one with its name: a, b, a gives 0, 1, 0. The keys view
        // names in def.children, which stays untouched while the map lives.
        std::map<std::string_view, int> first;
        for (size_t i = 0; i < def.children.size(); ++i)
            def.nameOf[i] =
                first.try_emplace(def.children[i].name, static_cast<int>(i)).first->second;
    } else {
        def.placedFrom.clear();
    }
    // Copied first because def is moved in the same call. A symbol already stored under this name
    // is replaced.
    std::string name = def.name;
    symbols_.insert_or_assign(std::move(name), std::move(def));
}

void SymbolLibrary::later(Registration more) { later_.push_back(more); }

bool SymbolLibrary::registerNext() const {
    if (later_.empty()) return false;
    // Taken off first: a part that looks up another part's symbol completes the rest.
    Registration next = later_.front();
    later_.erase(later_.begin());
    next(const_cast<SymbolLibrary&>(*this));  // adds to the mutable members only
    return true;
}

// Loops until the list is empty, so registrations queued by another registration run too.
void SymbolLibrary::complete() const {
    while (registerNext()) {
    }
}

// The result is kept together with the library that made it, since another library may resolve the
// child names differently.
const SymbolExtent& SymbolLibrary::extent(const SymbolDef& def) const {
    using State = SymbolDef::ExtentState;
    if (def.extentState_ == State::Made && def.extentIn_ == this) return def.extent_;
    if (def.extentState_ == State::Making) {
        static const SymbolExtent unknown;  // a symbol inside its own subtree: no finite box
        return unknown;
    }
    def.extentState_ = State::Making;
    SymbolExtent e;
    e.known = true;
    // Every span, whichever frames it covers: the union holds each frame's shapes.
    for (const ShapeSpan& span : def.shapes) {
        const ShapeGeometry& g = span.geometry();
        if (!g.box || !shapeBounds(span.shape, g, Matrix{})) continue;
        unite(e.box, *g.box);
        if (span.shape.stroke.visible() && span.shape.strokeWidth > 0)
            e.strokeHalf = std::max(e.strokeHalf, span.shape.strokeWidth / 2);
    }
    if (def.text) unite(e.box, def.text->box);
    const int total = def.totalFrames();
    for (const Placement& p : def.children) {
        // A name the library does not have may be added to it later: no box holds then.
        const SymbolDef* child = symbolOf(p);
        if (!child) {
            // One unresolved child makes the whole extent unknown, and that passes up to each
            // symbol that places this one.
            e.known = false;
            break;
        }
        const SymbolExtent& inner = extent(*child);
        if (!inner.known) {
            e.known = false;
            break;
        }
        if (!inner.box) continue;
        // Each frame the placement covers, as the timeline places the child on it; a
        // placement without a tween places it the same on all of them.
        const int first = std::max(1, p.first);
        // A tween from frame 3 with an open last in a 10-frame symbol is sampled on frames 3 to
        // 10; without a tween one frame will do.
        const int last = p.tweenTo ? std::min(total, p.last <= 0 ? total : p.last) : first;
        // The covers test also rules out a placement that starts past the end, such as first 12
        // with an open last over 10 frames.
        for (int f = first; f <= last && p.covers(f, total); ++f) {
            const Matrix m = p.at(f, total).matrix();
            unite(e.box, seenThrough(*inner.box, m));
            // A stroke scales with its child: a half width of 2 under a stretch of 3 counts as 6.
            e.strokeHalf = std::max(e.strokeHalf, inner.strokeHalf * stretchOf(m));
        }
    }
    // Drops the part of the box gathered before the failure, so an unknown extent carries none.
    if (!e.known) e = SymbolExtent{};
    def.extent_ = e;
    def.extentState_ = State::Made;
    def.extentIn_ = this;
    return def.extent_;
}

// Records the outcome in the placement, a null one included, with the library it came from.
const SymbolDef* SymbolLibrary::findFor(const Placement& p) const {
    p.found = find(p.symbol);
    p.foundIn = this;
    return p.found;
}

const SymbolDef* SymbolLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    // Waiting registrations run only on a miss, all of them, and then the name is looked up
    // afresh. Any lookup that misses can therefore add symbols.
    if (it == symbols_.end() && !completed()) {
        complete();
        it = symbols_.find(name);
    }
    return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace bc
