#include "render/cairo_sprites.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_ahead_room.h"
#include "render/cairo_draw.h"
#include "render/cairo_ink.h"
#include "render/cairo_signature.h"
#include "render/stage_size.h"

namespace bc {

namespace {

void addPaint(Signature& s, const DrawList& list, const DrawPaint& p) {
    s.add(std::uint64_t(p.kind));
    if (!p.visible()) return;
    s.color(p.color);
    if (!p.graded()) return;
    const DrawGradient& d = list.gradient(p);
    for (double v : {d.p0.x, d.p0.y, d.p1.x, d.p1.y, d.r0, d.r1}) s.exact(v);
    for (const GradientStop& g : list.stops(p)) {
        s.exact(g.offset);
        s.color(g.color);
    }
}

// Commands [first, end) are worth a bitmap of their own: several shapes, or one filled with
// a gradient, which pixman works out pixel by pixel (the sun's takes as long as copying its
// bitmap fifty times).
bool worthKeeping(const DrawList& list, std::uint32_t first, std::uint32_t end) {
    if (end - first != 1) return end - first > 1;
    const DrawCommand& c = list.commands()[first];
    if (c.kind != DrawCommand::Kind::Path) return false;
    const Paint::Kind fill = list.path(c).fill.kind;
    return fill == Paint::Kind::Linear || fill == Paint::Kind::Radial;
}

// The node's matrix on the canvas but for where it is: stage to canvas pixels.
Matrix onCanvas(const Matrix& m, double scaleX, double scaleY) {
    return {scaleX * m.a, scaleY * m.b, scaleX * m.c, scaleY * m.d, 0, 0};
}

// The rotation that stands a part seen through m (a matrix with no translation) upright.
// Turning the part by an angle turns the vector this is taken from by as much, so a part
// comes out upright the same at every angle; a mirrored part takes the other one.
SpriteCache::Turn turnOf(const Matrix& m) {
    double x = m.a + m.d, y = m.b - m.c;
    const double mx = m.a - m.d, my = m.b + m.c;
    if (x * x + y * y < mx * mx + my * my) {
        x = mx;
        y = my;
    }
    const double n = std::hypot(x, y);
    if (n == 0) return {};
    return {x / n, y / n};
}

// Canvas pixels to the upright part's, around the node's origin.
Matrix uprightFrom(const SpriteCache::Turn& t) { return {t.cos, -t.sin, t.sin, t.cos, 0, 0}; }

// What the node's commands look like seen from the node, and how the node stands on the
// canvas but for where (and for its turn, if turned): the same signature draws the same
// pixels anywhere.
std::uint64_t signature(const DrawList& list, const DrawNode& node, const Matrix& inverse,
                        double scaleX, double scaleY,
                        const std::optional<SpriteCache::Turn>& turn) {
    Signature s;
    Matrix stands = onCanvas(node.matrix, scaleX, scaleY);
    if (turn) {
        stands = uprightFrom(*turn) * stands;
        s.add(1);
    }
    for (double v : {stands.a, stands.b, stands.c, stands.d}) s.rounded(v);
    const auto& commands = list.commands();
    for (std::uint32_t i = node.first; i < node.end; ++i) {
        const DrawCommand& c = commands[i];
        s.add(std::uint64_t(c.kind));
        if (c.kind == DrawCommand::Kind::Path) {
            const DrawPath& p = list.path(c);
            s.matrix(inverse * p.matrix);
            const PackedOps ops = list.ops(p);
            for (std::uint8_t kind : ops.kinds()) s.add(kind);
            for (const Point& q : ops.points()) {
                s.exact(q.x);
                s.exact(q.y);
            }
            addPaint(s, list, p.fill);
            addPaint(s, list, p.stroke);
            s.exact(p.strokeWidth);
        } else {
            const DrawText& t = list.text(c);
            s.matrix(inverse * t.matrix);
            addTextLook(s, list, t);
        }
    }
    return s.h;
}

}  // namespace

void SpriteCache::clear() {
    for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.surface);
    for (auto& [key, sprite] : aheads_) cairo_surface_destroy(sprite.surface);
    sprites_.clear();
    aheads_.clear();
    turned_.clear();
    aheadPixels_ = 0;
    seen_.clear();
    wasted_.clear();
    pixels_ = layerPixels_ = 0;
}

void SpriteCache::makeRoom(std::size_t pixels, bool layer) {
    std::size_t& held = layer ? layerPixels_ : pixels_;
    std::size_t budget = layer ? layerBudget_ : budget_;
    while (held && held + pixels > budget) {
        auto oldest = sprites_.end();
        for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
            if (it->second.layer == layer &&
                (oldest == sprites_.end() || it->second.used < oldest->second.used))
                oldest = it;
        // Those chosen for this frame stay, over budget or not.
        if (oldest->second.used == frame_) return;
        if (!layer) lastUnused_ = frame_ - oldest->second.used;
        if (oldest->second.reuses == 0) wasted_[oldest->second.group] = frame_;
        held -= oldest->second.area();
        cairo_surface_destroy(oldest->second.surface);
        sprites_.erase(oldest);
    }
}

std::optional<SpriteCache::Sprite> SpriteCache::draw(const DrawList& list, const DrawNode& node,
                                                     const Candidate& c, double scaleX,
                                                     double scaleY) {
    const auto [x0, y0, w, h] = gridOf(c, node, scaleX, scaleY);
    if (w <= 0 || h <= 0) return std::nullopt;
    std::optional<Inked> ink = drawInked(w, h, [&](cairo_t* cr) {
        // The same pixel grid as on the canvas, so a sprite copied where it was made is the
        // picture drawn there directly.
        cairo_translate(cr, -x0, -y0);
        if (c.turn) {
            const Matrix m = uprightFrom(*c.turn);
            cairo_matrix_t upright{m.a, m.b, m.c, m.d, 0, 0};
            cairo_transform(cr, &upright);
            cairo_translate(cr, -scaleX * node.matrix.tx, -scaleY * node.matrix.ty);
        }
        cairo_scale(cr, scaleX, scaleY);
        cairoDraw(cr, list, {}, node.first, node.end);
    });
    if (!ink) return std::nullopt;
    Sprite sprite;
    sprite.surface = ink->surface;
    sprite.inkX = ink->x;
    sprite.inkY = ink->y;
    sprite.offsetX = c.turn ? x0 : x0 - scaleX * node.matrix.tx;
    sprite.offsetY = c.turn ? y0 : y0 - scaleY * node.matrix.ty;
    sprite.w = w;
    sprite.h = h;
    sprite.used = frame_;
    sprite.layer = c.layer;
    sprite.turned = bool(c.turn);
    sprite.group = node.group;
    ++made_;
    return sprite;
}

SpriteCache::Sprite* SpriteCache::make(const DrawList& list, const DrawNode& node,
                                       const Candidate& c, double scaleX, double scaleY) {
    makeRoom(area(c, node, scaleX, scaleY), c.layer);
    std::optional<Sprite> sprite = draw(list, node, c, scaleX, scaleY);
    if (!sprite) return nullptr;
    (c.layer ? layerPixels_ : pixels_) += sprite->area();
    return &(sprites_[c.key] = *sprite);
}

std::optional<std::uint64_t> SpriteCache::keptKey(const DrawList& list, const DrawNode& node,
                                                  double scaleX, double scaleY, bool turned,
                                                  bool atItsPlace, Part part) const {
    const auto index = static_cast<std::uint32_t>(node.group);
    if (index >= keptKeys_.size()) return std::nullopt;
    const KeptKey& k = keptKeys_[index][std::size_t(part)];
    if (k.group != node.group || k.end - k.first != node.end - node.first || k.scaleX != scaleX ||
        k.scaleY != scaleY || k.turned != turned || k.atItsPlace != atItsPlace ||
        !sameMatrix(k.matrix, node.matrix))
        return std::nullopt;
    for (std::uint32_t i = node.first; i < node.end; ++i)
        if (list.copyOf(i, k.list) != k.first + (i - node.first)) return std::nullopt;
    return k.key;
}

void SpriteCache::keepKey(const DrawList& list, const DrawNode& node, double scaleX, double scaleY,
                          bool turned, bool atItsPlace, Part part, std::uint64_t key) {
    const auto index = static_cast<std::uint32_t>(node.group);
    if (index >= keptKeys_.size()) keptKeys_.resize(index + 1);
    keptKeys_[index][std::size_t(part)] = {
        node.group, list.serial(), node.first, node.end,   node.matrix,
        scaleX,     scaleY,        turned,     atItsPlace, key};
}

std::optional<SpriteCache::Candidate> SpriteCache::candidate(const DrawList& list,
                                                             const DrawNode& node, double scaleX,
                                                             double scaleY, bool turned,
                                                             bool atItsPlace,
                                                             std::optional<Part> part) {
    if (!worthKeeping(list, node.first, node.end)) return std::nullopt;
    const auto& commands = list.commands();
    Candidate c;
    c.box = commands[node.first].bounds;
    for (std::uint32_t i = node.first + 1; i < node.end; ++i) c.box.include(commands[i].bounds);
    const Box& box = c.box;
    c.layer = box.width() * scaleX > kMaxSide || box.height() * scaleY > kMaxSide;
    // A layer stays where it is; one turning is drawn as it is.
    if (c.layer && turned) return std::nullopt;
    if (c.layer && (node.end - node.first < kLayerCommands || box.x0 * scaleX < -kMaxSide ||
                    box.y0 * scaleY < -kMaxSide ||
                    box.width() * scaleX * box.height() * scaleY > layerBudget_ / 2))
        return std::nullopt;
    std::optional<Matrix> inverse = node.matrix.inverse();
    if (!inverse) return std::nullopt;
    if (turned) c.turn = turnOf(onCanvas(node.matrix, scaleX, scaleY));
    if (part) {
        if (auto kept = keptKey(list, node, scaleX, scaleY, turned, atItsPlace, *part)) {
            c.key = *kept;
            // Kept as of this list now, which the next one copies from.
            keepKey(list, node, scaleX, scaleY, turned, atItsPlace, *part, c.key);
            return c;
        }
    }
    c.key = signature(list, node, *inverse, scaleX, scaleY, c.turn);
    if (c.layer || atItsPlace) {
        // Only where it is: a copy elsewhere would land between pixels.
        Signature where;
        where.add(c.key);
        where.rounded(scaleX * node.matrix.tx);
        where.rounded(scaleY * node.matrix.ty);
        c.key = where.h;
    }
    if (part) keepKey(list, node, scaleX, scaleY, turned, atItsPlace, *part, c.key);
    return c;
}

SpriteCache::GridBox SpriteCache::onGrid(const Box& box, double scaleX, double scaleY) {
    const int x0 = int(std::floor(box.x0 * scaleX)), y0 = int(std::floor(box.y0 * scaleY));
    return {x0, y0, int(std::ceil(box.x1 * scaleX)) - x0, int(std::ceil(box.y1 * scaleY)) - y0};
}

SpriteCache::GridBox SpriteCache::gridOf(const Candidate& c, const DrawNode& node, double scaleX,
                                         double scaleY) {
    if (!c.turn) return onGrid(c.box, scaleX, scaleY);
    // The part's box on the canvas, seen upright around the node's origin.
    const Matrix toUpright =
        uprightFrom(*c.turn) *
        Matrix{scaleX, 0, 0, scaleY, -scaleX * node.matrix.tx, -scaleY * node.matrix.ty};
    return onGrid(seenThrough(c.box, toUpright), 1, 1);
}

std::size_t SpriteCache::area(const Candidate& c, const DrawNode& node, double scaleX,
                              double scaleY) {
    const GridBox g = gridOf(c, node, scaleX, scaleY);
    return g.w > 0 && g.h > 0 ? std::size_t(g.w) * std::size_t(g.h) : 0;
}

std::size_t SpriteCache::prepare(const DrawList& list, double scaleX, double scaleY,
                                 std::size_t from, int count) {
    setScale(scaleX, scaleY);
    const auto& nodes = list.nodes();
    std::size_t i = from;
    for (; i < nodes.size() && count > 0; ++i) {
        // Of a node with children, only its own commands: what its children show (a price,
        // a name) its code may yet change.
        const DrawNode node = ownPart(list, i);
        std::optional<Candidate> c = candidate(list, node, scaleX, scaleY, false, false);
        if (!c || sprites_.contains(c->key)) continue;
        if (auto it = aheads_.find(c->key); it != aheads_.end()) {
            it->second.pass = pass_;
            continue;
        }
        const std::size_t pixels = area(*c, node, scaleX, scaleY);
        if (pixels > aheadBudget_ / 2) continue;  // a whole scene, say
        if (!makeRoomAhead(aheads_, aheadPixels_, aheadBudget_, pass_, pixels)) return nodes.size();
        std::optional<Sprite> sprite = draw(list, node, *c, scaleX, scaleY);
        if (!sprite) continue;
        sprite->pass = pass_;
        aheadPixels_ += sprite->area();
        aheads_[c->key] = *sprite;
        --count;
    }
    return i;
}

void SpriteCache::setScale(double scaleX, double scaleY) {
    const double canvas = kDrawWidth * scaleX * kDrawHeight * scaleY;
    budget_ = std::max(kPixelBudget, std::size_t(kCanvases * canvas));
    layerBudget_ = std::size_t(kLayerCanvases * canvas);
    aheadBudget_ = std::size_t(kAheadCanvases * canvas);
}

DrawNode SpriteCache::ownPart(const DrawList& list, std::size_t k) {
    DrawNode part = list.nodes()[k];
    part.end = list.ownEnd(k);
    return part;
}

bool SpriteCache::turning(const DrawNode& part, double scaleX, double scaleY) {
    const Turn turn = turnOf(onCanvas(part.matrix, scaleX, scaleY));
    Angle& last = angles_[part.group];
    if (last.frame != frame_) {
        last.turning =
            last.frame + 1 == frame_ && (turn.cos != last.turn.cos || turn.sin != last.turn.sin);
        last.turn = turn;
        last.frame = frame_;
    }
    return last.turning;
}

SpriteUse SpriteCache::use(const Sprite& sprite, const DrawNode& part, double scaleX,
                           double scaleY) {
    const int x = int(std::lround(scaleX * part.matrix.tx + sprite.offsetX));
    const int y = int(std::lround(scaleY * part.matrix.ty + sprite.offsetY));
    SpriteUse u;
    u.first = part.first;
    u.end = part.end;
    u.surface = sprite.surface;
    u.x = x + sprite.inkX;
    u.y = y + sprite.inkY;
    u.stage = Box{x / scaleX, y / scaleY, (x + sprite.w) / scaleX, (y + sprite.h) / scaleY};
    return u;
}

SpriteUse SpriteCache::turnedUse(const Sprite& sprite, const DrawNode& part, const Box& box,
                                 double scaleX, double scaleY) {
    SpriteUse u;
    u.first = part.first;
    u.end = part.end;
    u.surface = sprite.surface;
    u.turned = true;
    const Turn t = turnOf(onCanvas(part.matrix, scaleX, scaleY));
    const double ox = sprite.offsetX + sprite.inkX, oy = sprite.offsetY + sprite.inkY;
    cairo_matrix_init(&u.place, t.cos, t.sin, -t.sin, t.cos,
                      t.cos * ox - t.sin * oy + scaleX * part.matrix.tx,
                      t.sin * ox + t.cos * oy + scaleY * part.matrix.ty);
    const GridBox within = onGrid(box, scaleX, scaleY);
    u.withinX = within.x0;
    u.withinY = within.y0;
    u.withinW = within.w;
    u.withinH = within.h;
    u.stage = box;
    return u;
}

SpriteCache::Sprite* SpriteCache::pick(const DrawList& list, const DrawNode& part, Part which,
                                       double scaleX, double scaleY, bool atItsPlace, Box& box) {
    std::optional<Candidate> c =
        candidate(list, part, scaleX, scaleY, turning(part, scaleX, scaleY), atItsPlace, which);
    if (!c) return nullptr;
    box = c->box;
    if (auto it = sprites_.find(c->key); it != sprites_.end()) return &it->second;
    if (auto ahead = aheads_.find(c->key); ahead != aheads_.end()) {
        // Made ahead for this: from now on it is one of those shown.
        Sprite made = ahead->second;
        aheadPixels_ -= made.area();
        aheads_.erase(ahead);
        makeRoom(made.area(), made.layer);
        made.used = frame_;
        made.group = part.group;
        (made.layer ? layerPixels_ : pixels_) += made.area();
        return &(sprites_[c->key] = made);
    }
    Seen& seen = seen_[c->key];
    // Made only when it will last until it is seen again: drawing a part costs less than
    // making it a sprite each time. So for a layer, though it is seen still for a while
    // first: one that keeps changing (the machine with its rope out, standing still a
    // moment at each length) costs several frames' drawing each time it is made.
    auto waste = wasted_.find(part.group);
    const bool lasts = (waste == wasted_.end() || frame_ - waste->second > kDrawnAfterWaste) &&
                       (c->layer || frame_ - seen.frame < lastUnused_);
    seen.frame = frame_;
    if (++seen.times < (c->layer ? kStillBeforeLayer : kSeenBeforeUse) || !lasts) return nullptr;
    seen_.erase(c->key);
    return make(list, part, *c, scaleX, scaleY);
}

void SpriteCache::choose(const DrawList& list, double scaleX, double scaleY, std::size_t from,
                         std::span<const std::uint32_t> holes, std::vector<SpriteUse>& out) {
    out.clear();
    turned_.clear();
    ++frame_;
    setScale(scaleX, scaleY);
    // Commands before `from` are the backdrop's, drawn only where the holes in it are
    // redrawn: a part there is copied if all of it is holes, or if it is a lone shape (its
    // gradient worked out once), and then only where it was drawn, as the backdrop around
    // it was.
    enum class Use { No, Anywhere, AtItsPlace };
    auto usable = [&](const DrawNode& part) {
        if (!worthKeeping(list, part.first, part.end)) return Use::No;
        if (part.first >= from) return Use::Anywhere;
        auto lo = std::lower_bound(holes.begin(), holes.end(), part.first);
        auto hi = std::lower_bound(lo, holes.end(), part.end);
        if (std::uint32_t(hi - lo) == part.end - part.first) return Use::Anywhere;
        return part.end - part.first == 1 ? Use::AtItsPlace : Use::No;
    };
    auto pickFor = [&](const DrawNode& part, Part which, Box& box) -> Sprite* {
        const Use use = usable(part);
        if (use == Use::No) return nullptr;
        return pick(list, part, which, scaleX, scaleY, use == Use::AtItsPlace, box);
    };
    std::uint32_t inFirst = 0, inEnd = 0;  // the sprite chosen last: its nodes are in it
    const auto& nodes = list.nodes();
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const DrawNode& node = nodes[k];
        if (!out.empty() && node.first >= inFirst && node.end <= inEnd) continue;
        // The node whole, or else its own commands before its children's (a card whose
        // price its code writes).
        DrawNode part = node;
        Box box;
        Sprite* sprite = pickFor(part, Part::Whole, box);
        if (!sprite) {
            part = ownPart(list, k);
            if (part.end == node.end) continue;
            sprite = pickFor(part, Part::Own, box);
            if (!sprite) continue;
        }
        if (sprite->used != frame_) ++sprite->reuses;
        sprite->used = frame_;
        out.push_back(sprite->turned ? turnedUse(*sprite, part, box, scaleX, scaleY)
                                     : use(*sprite, part, scaleX, scaleY));
        if (sprite->turned) turned_.push_back(box);
        inFirst = part.first;
        inEnd = part.end;
    }
    // Parts not seen for a while are forgotten.
    if (frame_ % 256 == 0) {
        std::erase_if(seen_, [this](const auto& e) { return e.second.frame + 256 < frame_; });
        std::erase_if(angles_, [this](const auto& e) { return e.second.frame + 256 < frame_; });
        std::erase_if(wasted_,
                      [this](const auto& e) { return e.second + kDrawnAfterWaste < frame_; });
    }
}

}  // namespace bc
