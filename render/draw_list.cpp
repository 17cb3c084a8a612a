/*
 * Builds the list of drawing commands for a frame and finds where two such lists differ. Adding a
 * shape or text appends its ops, points, stops or characters to flat arrays, then a record of
 * offsets into them, then a command that holds the record's index, its group and ordinal, and its
 * stage bounds. Because everything is reached by offset, arrays can grow or be copied as prefixes,
 * and comparisons look through the offsets at the values. copyOwn reuses an unchanged node's
 * commands from another list and notes their origin in sameAs_, which runs parallel to commands_.
 * damageAreas pairs commands by group and ordinal and gathers the bounds of those that differ into
 * a few separate boxes.
 */
#include "render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "render/shape_path.h"

namespace bc {

namespace {

// These comparisons are exact, field by field: a tiny difference counts as a change, and a NaN
// coordinate differs even from itself.
bool same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool same(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
bool same(const Box& a, const Box& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
// The kinds decide how many points each op takes, so equal kinds and equal flat points mean equal
// ops, with no need to unpack them.
bool same(const PackedOps& a, const PackedOps& b) {
    auto ka = a.kinds(), kb = b.kinds();
    auto pa = a.points(), pb = b.points();
    return ka.size() == kb.size() && pa.size() == pb.size() &&
           std::equal(ka.begin(), ka.end(), kb.begin()) &&
           std::equal(pa.begin(), pa.end(), pb.begin(),
                      [](const Point& p, const Point& q) { return same(p, q); });
}
bool same(const GradientStop& a, const GradientStop& b) {
    return a.offset == b.offset && same(a.color, b.color);
}

// The sizes are compared first because std::equal reads as many items from b as a has.
template <class T>
bool sameSpan(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const T& x, const T& y) { return same(x, y); });
}

// A gradient shows if at least one stop has some opacity; one without stops shows nothing.
bool paintShows(const Paint& p) {
    if (p.kind == Paint::Kind::None) return false;
    if (p.kind == Paint::Kind::Solid) return p.color.a > 0;
    return std::any_of(p.stops().begin(), p.stops().end(),
                       [](const GradientStop& s) { return s.color.a > 0; });
}

// How far the matrix can stretch a length, at most.
double stretch(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// Fills unused entries of nodeByIndex_. It is above any real node number, so the range check in
// nodeOf rejects it.
constexpr std::uint32_t kNoNode = ~std::uint32_t(0);

// The first number handed out is 1, which leaves 0 free to mean that nothing was copied. The
// counter is atomic, so lists cleared on different threads still get different numbers.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Antialiasing reaches a little past the geometry.
constexpr double kEdge = 1.5;

// No glyph of the game's face is wider than its size; a run is at most this wide.
constexpr double kWidestGlyph = 1.05;
constexpr double kLineHeight = 1.25;

}  // namespace

// The offsets in the copied records stay as they are, so each array is copied from its start up to
// the furthest end that the first n commands use. Paths with ops [0, 4) and [4, 9) need the first
// 9 op kinds. An n beyond the source's size means the whole list.
void DrawList::assignFirst(const DrawList& from, std::size_t n) {
    n = std::min(n, from.commands_.size());
    std::size_t paths = 0, texts = 0, ops = 0, points = 0, gradients = 0, stops = 0, chars = 0;
    auto stopsOf = [&](const DrawPaint& p) {
        // Only a graded paint has a meaningful gradient index; for others it is 0 and may point at
        // nothing.
        if (!p.graded()) return;
        const DrawGradient& g = from.gradient(p);
        gradients = std::max<std::size_t>(gradients, p.gradient + 1);
        stops = std::max<std::size_t>(stops, g.stopFirst + g.stopCount);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCommand& c = from.commands_[i];
        if (c.kind == DrawCommand::Kind::Path) {
            const DrawPath& p = from.paths_[c.index];
            paths = std::max<std::size_t>(paths, c.index + 1);
            ops = std::max<std::size_t>(ops, p.opFirst + p.opCount);
            points = std::max<std::size_t>(points, p.pointFirst + p.pointCount);
            stopsOf(p.fill);
            stopsOf(p.stroke);
        } else {
            const DrawText& t = from.texts_[c.index];
            texts = std::max<std::size_t>(texts, c.index + 1);
            chars = std::max<std::size_t>(chars, t.charFirst + t.charCount);
        }
    }
    commands_.assign(from.commands_.begin(), from.commands_.begin() + n);
    paths_.assign(from.paths_.begin(), from.paths_.begin() + paths);
    texts_.assign(from.texts_.begin(), from.texts_.begin() + texts);
    opKinds_.assign(from.opKinds_.begin(), from.opKinds_.begin() + ops);
    opPoints_.assign(from.opPoints_.begin(), from.opPoints_.begin() + points);
    gradients_.assign(from.gradients_.begin(), from.gradients_.begin() + gradients);
    stops_.assign(from.stops_.begin(), from.stops_.begin() + stops);
    chars_.assign(from.chars_, 0, chars);
    group_ = from.group_;
    ordinal_ = from.ordinal_;
    // nodeByIndex_ keeps its old entries here and in clear: nodeOf checks each against nodes_
    // before using it.
    nodes_.clear();
    open_.clear();
    serial_ = nextSerial();
    copiedFrom_ = 0;
    // sameAs_ needs one entry per command, since copyOf indexes it by command number. The source's
    // own origins are not carried over.
    sameAs_.assign(n, kNotCopied);
}

void DrawList::clear() {
    commands_.clear();
    paths_.clear();
    texts_.clear();
    opKinds_.clear();
    opPoints_.clear();
    gradients_.clear();
    stops_.clear();
    chars_.clear();
    group_ = 0;
    ordinal_ = 0;
    nodes_.clear();
    open_.clear();
    // The new number ends every link to the old contents: a list that copied from them still holds
    // the old serial, so copiedFrom no longer matches its indexes against this list.
    serial_ = nextSerial();
    copiedFrom_ = 0;
    sameAs_.clear();
}

// The node is empty, with end equal to first, until endNode sets its end. Nodes are stored in the
// order they begin, so a parent comes before its children, and open_ holds the nodes still to be
// closed, innermost last.
void DrawList::beginNode(std::uint64_t group, const Matrix& m, const DrawNode::Source& source) {
    beginGroup(group);
    auto first = static_cast<std::uint32_t>(commands_.size());
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    open_.push_back(node);
    nodes_.push_back({group, first, first, m, source});
    const auto index = static_cast<std::uint32_t>(group);
    // Only the lower half of the group picks the entry, so groups that share it overwrite one
    // another and the latest node begun wins.
    if (index >= nodeByIndex_.size()) nodeByIndex_.resize(index + 1, kNoNode);
    nodeByIndex_[index] = node;
}

// The next node in begin order is this one's first child if it starts before this one ends. With
// node 0 at [0, 10) and node 1 at [4, 10), node 0's own commands end at 4. A later sibling starts
// at or after the end, so it is not mistaken for a child. Commands added after the first child are
// not counted.
std::uint32_t DrawList::ownEnd(std::size_t k) const {
    const DrawNode& node = nodes_[k];
    if (k + 1 < nodes_.size() && nodes_[k + 1].first < node.end) return nodes_[k + 1].first;
    return node.end;
}

std::optional<std::size_t> DrawList::nodeOf(std::uint64_t group) const {
    const auto index = static_cast<std::uint32_t>(group);
    if (index >= nodeByIndex_.size()) return std::nullopt;
    const std::uint32_t k = nodeByIndex_[index];
    // The entry may be left from earlier contents, or belong to a group with another upper half,
    // so both the range and the full group must agree.
    if (k >= nodes_.size() || nodes_[k].group != group) return std::nullopt;
    return k;
}

bool DrawList::copyOwn(const DrawList& from) {
    // sameAs_ holds indexes into a single source list, so after a first copy a list with another
    // serial is refused. Copying from this list itself would read arrays while they grow.
    if (&from == this || open_.empty() || (copiedFrom_ && copiedFrom_ != from.serial_))
        return false;
    const DrawNode& node = nodes_[open_.back()];
    // The node must still be empty: the copied commands start at ordinal 0 and must be its first.
    if (!node.source.art || node.first != commands_.size()) return false;
    const std::optional<std::size_t> k = from.nodeOf(node.group);
    if (!k) return false;
    const DrawNode& was = from.nodes_[*k];
    // Copied commands keep their matrices, bounds and already multiplied opacities, which is right
    // only when the matrix and alpha agree as well as the art and frame.
    if (was.source.art != node.source.art || was.source.frame != node.source.frame ||
        was.source.alpha != node.source.alpha || !sameMatrix(was.matrix, node.matrix))
        return false;
    copiedFrom_ = from.serial_;
    // Stops and gradient land at new positions here, so both offsets are rewritten. With 5 stops
    // already in this list, a gradient using stops 2 to 4 of the source gets stopFirst 5 and keeps
    // its count of 3.
    auto copyPaint = [&](DrawPaint p) {
        if (!p.graded()) return p;
        const DrawGradient& g = from.gradients_[p.gradient];
        DrawGradient mine = g;
        mine.stopFirst = static_cast<std::uint32_t>(stops_.size());
        stops_.insert(stops_.end(), from.stops_.begin() + g.stopFirst,
                      from.stops_.begin() + g.stopFirst + g.stopCount);
        p.gradient = static_cast<std::uint32_t>(gradients_.size());
        gradients_.push_back(mine);
        return p;
    };
    const std::uint32_t end = from.ownEnd(*k);
    for (std::uint32_t j = was.first; j < end; ++j) {
        DrawCommand c = from.commands_[j];
        if (c.kind == DrawCommand::Kind::Path) {
            DrawPath p = from.paths_[c.index];
            // The source positions are taken before the record's offsets are replaced by this
            // list's own.
            const auto kinds = from.opKinds_.begin() + p.opFirst;
            const auto points = from.opPoints_.begin() + p.pointFirst;
            p.opFirst = static_cast<std::uint32_t>(opKinds_.size());
            p.pointFirst = static_cast<std::uint32_t>(opPoints_.size());
            opKinds_.insert(opKinds_.end(), kinds, kinds + p.opCount);
            opPoints_.insert(opPoints_.end(), points, points + p.pointCount);
            p.fill = copyPaint(p.fill);
            p.stroke = copyPaint(p.stroke);
            c.index = static_cast<std::uint32_t>(paths_.size());
            paths_.push_back(p);
        } else {
            DrawText t = from.texts_[c.index];
            const std::string_view text = from.chars(t);
            t.charFirst = static_cast<std::uint32_t>(chars_.size());
            chars_.append(text);
            c.index = static_cast<std::uint32_t>(texts_.size());
            texts_.push_back(t);
        }
        commands_.push_back(c);
        // The command keeps its group and ordinal from the source, and its source index is noted
        // so that comparisons can skip it.
        sameAs_.push_back(j);
    }
    // Numbering goes on after the copied commands: a source range [5, 8) gives ordinals 0 to 2,
    // and the next command added gets 3. A node with no commands of its own also counts as copied.
    ordinal_ = end - was.first;
    return true;
}

// Closes the innermost open node, whose range then takes in everything its descendants added.
// Without an open node it does nothing.
void DrawList::endNode() {
    if (open_.empty()) return;
    nodes_[open_.back()].end = static_cast<std::uint32_t>(commands_.size());
    open_.pop_back();
}

void DrawList::beginGroup(std::uint64_t group) {
    group_ = group;
    ordinal_ = 0;
}

// Every command added directly goes through here, which keeps sameAs_ the same length as commands_
// and numbers the commands within their group. The record must already be in its array at index.
void DrawList::push(DrawCommand::Kind kind, std::uint32_t index, const Box& bounds) {
    commands_.push_back({kind, index, group_, ordinal_++, bounds});
    sameAs_.push_back(kNotCopied);
}

// A solid paint carries its opacity in color, a graded one in its stops, so alpha must reach both.
// The stops are copied before being dimmed, which leaves the shape's own untouched.
DrawPaint DrawList::copyPaint(const Paint& p, float alpha) {
    DrawPaint d;
    d.kind = p.kind;
    d.color = p.color;
    d.color.a *= alpha;
    if (!d.graded()) return d;
    const GradientGeometry& g = p.geometry();
    const auto first = static_cast<std::uint32_t>(stops_.size());
    stops_.insert(stops_.end(), g.stops.begin(), g.stops.end());
    if (alpha < 1)
        for (std::size_t i = first; i < stops_.size(); ++i) stops_[i].color.a *= alpha;
    d.gradient = static_cast<std::uint32_t>(gradients_.size());
    gradients_.push_back({g.p0, g.p1, g.r0, g.r1, first, std::uint32_t(g.stops.size())});
    return d;
}

// Nothing is appended when neither paint shows or alpha is not positive. A paint that does not
// show stays None with its default values, so changes to it do not make two paths differ.
void DrawList::addShape(const Shape& shape, const Matrix& m, float alpha) {
    bool fill = shape.kind != ShapeKind::Line && paintShows(shape.fill);
    bool stroke = shape.strokeWidth > 0 && paintShows(shape.stroke);
    if ((!fill && !stroke) || alpha <= 0) return;
    DrawPath p;
    p.matrix = m;
    p.opFirst = static_cast<std::uint32_t>(opKinds_.size());
    p.pointFirst = static_cast<std::uint32_t>(opPoints_.size());
    appendShapePath(shape, opKinds_, opPoints_);
    // The counts are what appendShapePath added past the recorded starts. A shape that yields no
    // ops gets no path and no command.
    p.opCount = static_cast<std::uint32_t>(opKinds_.size()) - p.opFirst;
    if (p.opCount == 0) return;
    p.pointCount = static_cast<std::uint32_t>(opPoints_.size()) - p.pointFirst;
    if (fill) p.fill = copyPaint(shape.fill, alpha);
    if (stroke) {
        p.stroke = copyPaint(shape.stroke, alpha);
        p.strokeWidth = shape.strokeWidth;
    }
    paths_.push_back(p);
    push(DrawCommand::Kind::Path, static_cast<std::uint32_t>(paths_.size() - 1), pathBounds(p));
}

void DrawList::addText(const TextStyle& style, std::string_view text, const Matrix& m,
                       float alpha) {
    if (text.empty() || style.size <= 0 || alpha <= 0 ||
        (style.color.a <= 0 && style.outline.a <= 0))
        return;
    DrawText t;
    t.matrix = m;
    t.charFirst = static_cast<std::uint32_t>(chars_.size());
    t.charCount = static_cast<std::uint32_t>(text.size());
    chars_.append(text);
    t.size = style.size;
    t.color = style.color;
    t.color.a *= alpha;
    t.align = style.align;
    t.bold = style.bold;
    t.face = style.face;
    t.box = style.box;
    // An outline that would not show keeps its defaults: its width then neither pads the bounds
    // nor makes two equal-looking texts differ.
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        t.outline = style.outline;
        t.outline.a *= alpha;
        t.outlineWidth = style.outlineWidth;
    }
    texts_.push_back(t);
    push(DrawCommand::Kind::Text, static_cast<std::uint32_t>(texts_.size() - 1), textBounds(t));
}

// The result points into this list's arrays, so it must not be used after more is added or the
// list is cleared. The same holds for stops and chars.
PackedOps DrawList::ops(const DrawPath& p) const {
    return {{opKinds_.data() + p.opFirst, p.opCount},
            {opPoints_.data() + p.pointFirst, p.pointCount}};
}

std::span<const GradientStop> DrawList::stops(const DrawPaint& p) const {
    if (!p.graded()) return {};
    const DrawGradient& g = gradient(p);
    return {stops_.data() + g.stopFirst, g.stopCount};
}

std::string_view DrawList::chars(const DrawText& t) const {
    return std::string_view(chars_).substr(t.charFirst, t.charCount);
}

namespace {

// Gathers transformed points into a box. The box starts out unset, so that the first point alone
// founds it and the origin is not drawn in by mistake.
struct Extent {
    std::optional<Box> box;
    void add(const Matrix& m, Point p) {
        Point q = m.apply(p);
        if (box)
            box->include(q);
        else
            box = Box::around(q);
    }
    Box grown(double by) const {
        Box b = box.value_or(Box{});
        return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
    }
};

}  // namespace

Box DrawList::pathBounds(const DrawPath& p) const {
    Extent e;
    // The control points' hull holds every curve.
    for (const Point& q : ops(p).points()) e.add(p.matrix, q);
    double grow = kEdge;
    // Half the stroke lies outside the outline. With a matrix of a=2, b=0, c=0, d=1 and a width of
    // 4, this adds 2 * 2 = 4, for a total margin of 5.5.
    if (p.stroke.visible()) grow += p.strokeWidth / 2 * stretch(p.matrix);
    return e.grown(grow);
}

// Estimates the size from line and byte counts, without font metrics. For "ab\ncde" at size 20
// there are 2 lines and the longest has 3 bytes, so w is at least 3 * 20 * 1.05 = 63 and h at
// least 2 * 20 * 1.25 = 50. A character stored in several bytes counts several times, which only
// widens the box.
Box DrawList::textBounds(const DrawText& t) const {
    std::string_view s = chars(t);
    std::size_t lines = 1, longest = 0, run = 0;
    for (char ch : s) {
        if (ch == '\n') {
            ++lines;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    double w = std::max(t.box.width(), double(longest) * t.size * kWidestGlyph);
    double h = std::max(t.box.height(), double(lines) * t.size * kLineHeight);
    // Text wider than its box spills away from the aligned side. For a box from 0 to 40 and w =
    // 63, x0 is 0 for left, 40 - 63 = -23 for right, and -11.5 for centred text.
    double x0 = t.align == TextAlign::Left    ? t.box.x0
                : t.align == TextAlign::Right ? t.box.x1 - w
                                              : (t.box.x0 + t.box.x1 - w) / 2;
    double y0 = (t.box.y0 + t.box.y1 - h) / 2;
    double pad = t.outlineWidth + t.size * 0.25;
    // All four corners are transformed, since under a rotation or skew any of them may become an
    // extreme.
    Extent e;
    e.add(t.matrix, {x0 - pad, y0 - pad});
    e.add(t.matrix, {x0 + w + pad, y0 - pad});
    e.add(t.matrix, {x0 - pad, y0 + h + pad});
    e.add(t.matrix, {x0 + w + pad, y0 + h + pad});
    return e.grown(kEdge);
}

// Offsets are never compared, because equal content can sit at different places in the two lists.
// Group, ordinal and bounds are left out too: only what is drawn counts.
bool DrawList::sameCommand(std::size_t i, const DrawList& other, std::size_t j) const {
    const DrawCommand& a = commands_[i];
    const DrawCommand& b = other.commands_[j];
    if (a.kind != b.kind) return false;
    if (a.kind == DrawCommand::Kind::Path) {
        const DrawPath& p = path(a);
        const DrawPath& q = other.path(b);
        auto samePaint = [&](const DrawPaint& x, const DrawPaint& y) {
            if (x.kind != y.kind || !same(x.color, y.color)) return false;
            if (!x.graded()) return true;
            const DrawGradient& g = gradient(x);
            const DrawGradient& h = other.gradient(y);
            return same(g.p0, h.p0) && same(g.p1, h.p1) && g.r0 == h.r0 && g.r1 == h.r1 &&
                   sameSpan(stops(x), other.stops(y));
        };
        return sameMatrix(p.matrix, q.matrix) && p.strokeWidth == q.strokeWidth &&
               samePaint(p.fill, q.fill) && samePaint(p.stroke, q.stroke) &&
               same(ops(p), other.ops(q));
    }
    const DrawText& s = text(a);
    const DrawText& t = other.text(b);
    return sameMatrix(s.matrix, t.matrix) && s.size == t.size && same(s.color, t.color) &&
           s.align == t.align && s.bold == t.bold && s.face == t.face && same(s.box, t.box) &&
           same(s.outline, t.outline) && s.outlineWidth == t.outlineWidth &&
           chars(s) == other.chars(t);
}

// Keys must match as well as content, so equal drawing by another group ends the prefix. A command
// known to be copied from the same position skips the full comparison.
std::size_t DrawList::commonPrefix(const DrawList& other, std::size_t limit) const {
    std::size_t n = std::min({size(), other.size(), limit});
    std::size_t i = 0;
    while (i < n && commands_[i].group == other.commands_[i].group &&
           commands_[i].ordinal == other.commands_[i].ordinal &&
           (copiedFrom(i, other, i) || sameCommand(i, other, i)))
        ++i;
    return i;
}

// With equal sizes, a common prefix of full length covers every command. Nodes take no part.
bool operator==(const DrawList& a, const DrawList& b) {
    return a.size() == b.size() && a.commonPrefix(b) == a.size();
}

namespace {

struct Key {
    std::uint64_t group;
    std::uint32_t ordinal;
    friend bool operator==(const Key& a, const Key& b) {
        return a.group == b.group && a.ordinal == b.ordinal;
    }
};

Key keyOf(const DrawCommand& c) { return {c.group, c.ordinal}; }

// Where each key first stands among the commands from `from` on: a flat open-addressed
// table, with no node a key and a fraction of a hash map's code.
class FirstIndex {
public:
    FirstIndex(const std::vector<DrawCommand>& commands, std::size_t from) {
        // The size is a power of two, so the mask can stand in for a remainder, and at least twice
        // the number of keys, so empty slots remain and every search ends. For 20 commands it
        // grows 16, 32, 64.
        std::size_t size = 16;
        while (size < 2 * (commands.size() - from)) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        for (std::size_t k = from; k < commands.size(); ++k) {
            const Key key = keyOf(commands[k]);
            Slot& s = slots_[slotOf(key)];
            // A repeated key keeps its first position; later ones are ignored.
            if (s.index == kNone) s = {key, k};
        }
    }
    // The key's first command is at `from` or later.
    bool ahead(const Key& key, std::size_t from) const {
        const std::size_t at = slots_[slotOf(key)].index;
        return at != kNone && at >= from;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t(0);
    struct Slot {
        Key key{};
        std::size_t index = kNone;
    };
    // The key's slot, or the empty one where it would go.
    std::size_t slotOf(const Key& key) const {
        // The multiplications spread nearby groups and ordinals, and the upper half of the product
        // picks the starting slot. Collisions step to the next slot, wrapping at the end.
        std::uint64_t h = (key.group * 0x9e3779b97f4a7c15ull + key.ordinal) * 0xff51afd7ed558ccdull;
        for (std::size_t i = std::size_t(h >> 32) & mask_;; i = (i + 1) & mask_)
            if (slots_[i].index == kNone || slots_[i].key == key) return i;
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

// Boxes closer than this are drawn as one: fewer passes over the list.
constexpr double kMergeSlack = 8;
// Past this many separate boxes one box around them all is cheaper.
constexpr std::size_t kMaxAreas = 24;

// The boxes must be close on both axes. In x, 0 to 10 is near a box starting at 17, since 17 < 18,
// but not one starting at 18.
bool near(const Box& a, const Box& b) {
    return a.x0 < b.x1 + kMergeSlack && b.x0 < a.x1 + kMergeSlack && a.y0 < b.y1 + kMergeSlack &&
           b.y0 < a.y1 + kMergeSlack;
}

}  // namespace

// On entry and exit the boxes in areas are pairwise apart, and their order means nothing.
void addArea(std::vector<Box>& areas, Box b) {
    // A grown box may now reach others: keep merging until it stands apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (near(areas[i], b)) {
                b.include(areas[i]);
                // Removal moves the last box into the gap, and the scan restarts because the grown
                // b may now reach boxes already passed.
                areas[i] = areas.back();
                areas.pop_back();
                merged = true;
                break;
            }
        }
    }
    areas.push_back(b);
    // A 25th box collapses the whole set into one, and later additions start from that single box.
    if (areas.size() > kMaxAreas) {
        Box all = areas[0];
        for (const Box& a : areas) all.include(a);
        areas.assign(1, all);
    }
}

void damageAreas(const DrawList& before, const DrawList& after, std::vector<Box>& out) {
    out.clear();
    const auto& b = before.commands();
    const auto& a = after.commands();
    std::size_t i = 0, j = 0;
    auto changed = [&](std::size_t bi, std::size_t aj) {
        // A command copied from `before` is the same as the one it was copied from.
        if (after.copiedFrom(aj, before, bi)) return;
        if (!before.sameCommand(bi, after, aj)) {
            // Both places need redrawing: the old one to remove what was there, the new one to
            // show what is there now.
            addArea(out, b[bi].bounds);
            addArea(out, a[aj].bounds);
        }
    };
    // Most frames keep the same commands in the same order.
    while (i < b.size() && j < a.size() && keyOf(b[i]) == keyOf(a[j])) changed(i++, j++);
    if (i == b.size() && j == a.size()) return;

    // Commands came, went or moved: pair them up by who drew them. Whatever finds no
    // partner further on, in order, is damage where it was or where it is.
    const FirstIndex inBefore(b, i), inAfter(a, j);
    // For keys A B C before and A C after, A pairs in the loop above, B is found nowhere ahead and
    // damages its old place, and C then pairs with C.
    while (i < b.size() || j < a.size()) {
        if (i < b.size() && j < a.size() && keyOf(b[i]) == keyOf(a[j])) {
            changed(i++, j++);
        } else if (i < b.size() && !inAfter.ahead(keyOf(b[i]), j)) {
            addArea(out, b[i++].bounds);
        } else if (j < a.size() && !inBefore.ahead(keyOf(a[j]), i)) {
            addArea(out, a[j++].bounds);
        } else {
            // Here both lists still have commands, because nothing can be ahead of a finished list
            // and one of the branches above would have been taken. For A B turned into B A, A's
            // old box is added, B pairs, and A's new box follows, since its partner is already
            // passed.
            addArea(out, b[i++].bounds);  // both still to come: drawn in another order
        }
    }
}

// The result is empty only when no area was found, which keeps "nothing changed" distinct from a
// box of no size.
std::optional<Box> damage(const DrawList& before, const DrawList& after) {
    std::vector<Box> areas;
    damageAreas(before, after, areas);
    if (areas.empty()) return std::nullopt;
    Box all = areas[0];
    for (const Box& b : areas) all.include(b);
    return all;
}

}  // namespace bc
