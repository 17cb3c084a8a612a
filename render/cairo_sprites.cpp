#include "render/cairo_sprites.h"

#include <algorithm>
#include <cmath>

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
    for (double v : {p.p0.x, p.p0.y, p.p1.x, p.p1.y, p.r0, p.r1}) s.exact(v);
    for (const GradientStop& g : list.stops(p)) {
        s.exact(g.offset);
        s.color(g.color);
    }
}

// What the node's commands look like seen from the node, and how the node stands on the
// canvas but for where: the same signature draws the same pixels anywhere.
std::uint64_t signature(const DrawList& list, const DrawNode& node, const Matrix& inverse,
                        double scaleX, double scaleY) {
    Signature s;
    for (double v : {scaleX * node.matrix.a, scaleY * node.matrix.b, scaleX * node.matrix.c,
                     scaleY * node.matrix.d})
        s.rounded(v);
    const auto& commands = list.commands();
    for (std::uint32_t i = node.first; i < node.end; ++i) {
        const DrawCommand& c = commands[i];
        s.add(std::uint64_t(c.kind));
        if (c.kind == DrawCommand::Kind::Path) {
            const DrawPath& p = list.path(c);
            s.matrix(inverse * p.matrix);
            for (const PathOp& op : list.ops(p)) {
                s.add(std::uint64_t(op.kind));
                for (const Point& q : op.p) {
                    s.exact(q.x);
                    s.exact(q.y);
                }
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
    sprites_.clear();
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
        if (!layer) {
            lastUnused_ = frame_ - oldest->second.used;
            if (oldest->second.reuses == 0) wasted_[oldest->second.group] = frame_;
        }
        held -= std::size_t(oldest->second.w) * std::size_t(oldest->second.h);
        cairo_surface_destroy(oldest->second.surface);
        sprites_.erase(oldest);
    }
}

SpriteCache::Sprite* SpriteCache::make(std::uint64_t key, const DrawList& list,
                                       const DrawNode& node, const Box& box, double scaleX,
                                       double scaleY, bool layer) {
    int x0 = int(std::floor(box.x0 * scaleX)), y0 = int(std::floor(box.y0 * scaleY));
    int w = int(std::ceil(box.x1 * scaleX)) - x0, h = int(std::ceil(box.y1 * scaleY)) - y0;
    if (w <= 0 || h <= 0) return nullptr;
    makeRoom(std::size_t(w) * std::size_t(h), layer);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // The same pixel grid as on the canvas, so a sprite copied where it was made is the
    // picture drawn there directly.
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scaleX, scaleY);
    cairoDraw(cr, list, {}, node.first, node.end);
    cairo_destroy(cr);
    int inkX = 0, inkY = 0;
    cairo_surface_t* ink = inkedPart(s, inkX, inkY);
    cairo_surface_destroy(s);
    (layer ? layerPixels_ : pixels_) += std::size_t(w) * std::size_t(h);
    ++made_;
    Sprite& sprite = sprites_[key];
    sprite = {
        ink,  x0 - scaleX * node.matrix.tx, y0 - scaleY * node.matrix.ty, w, h, inkX, inkY, frame_,
        layer};
    sprite.group = node.group;
    return &sprite;
}

void SpriteCache::choose(const DrawList& list, double scaleX, double scaleY, std::size_t from,
                         std::span<const std::uint32_t> holes, std::vector<SpriteUse>& out) {
    out.clear();
    ++frame_;
    const double canvas = kDrawWidth * scaleX * kDrawHeight * scaleY;
    budget_ = std::max(kPixelBudget, std::size_t(kCanvases * canvas));
    layerBudget_ = std::size_t(kLayerCanvases * canvas);
    const auto& commands = list.commands();
    std::uint32_t inFirst = 0, inEnd = 0;  // the sprite chosen last: its nodes are in it
    for (const DrawNode& node : list.nodes()) {
        if (!out.empty() && node.first >= inFirst && node.end <= inEnd) continue;
        if (node.end - node.first < 2) continue;
        if (node.first < from) {
            auto lo = std::lower_bound(holes.begin(), holes.end(), node.first);
            auto hi = std::lower_bound(lo, holes.end(), node.end);
            if (std::uint32_t(hi - lo) != node.end - node.first) continue;
        }
        Box box = commands[node.first].bounds;
        for (std::uint32_t i = node.first + 1; i < node.end; ++i) box.include(commands[i].bounds);
        bool layer = box.width() * scaleX > kMaxSide || box.height() * scaleY > kMaxSide;
        if (layer && (node.end - node.first < kLayerCommands || box.x0 * scaleX < -kMaxSide ||
                      box.y0 * scaleY < -kMaxSide ||
                      box.width() * scaleX * box.height() * scaleY > layerBudget_ / 2))
            continue;
        std::optional<Matrix> inverse = node.matrix.inverse();
        if (!inverse) continue;
        std::uint64_t key = signature(list, node, *inverse, scaleX, scaleY);
        if (layer) {
            // Only where it is: a copy elsewhere would land between pixels.
            Signature where;
            where.add(key);
            where.rounded(scaleX * node.matrix.tx);
            where.rounded(scaleY * node.matrix.ty);
            key = where.h;
        }
        Sprite* sprite = nullptr;
        if (auto it = sprites_.find(key); it != sprites_.end()) {
            sprite = &it->second;
        } else {
            Seen& seen = seen_[key];
            // Made only when it will last until it is seen again: drawing a part costs less
            // than making it a sprite each time.
            auto waste = wasted_.find(node.group);
            const bool lasts =
                layer || ((waste == wasted_.end() || frame_ - waste->second > kDrawnAfterWaste) &&
                          frame_ - seen.frame < lastUnused_);
            seen.frame = frame_;
            if (++seen.times >= (layer ? kStillBeforeLayer : kSeenBeforeUse) && lasts) {
                sprite = make(key, list, node, box, scaleX, scaleY, layer);
                seen_.erase(key);
            }
        }
        if (!sprite) continue;
        if (sprite->used != frame_) ++sprite->reuses;
        sprite->used = frame_;
        int x = int(std::lround(scaleX * node.matrix.tx + sprite->offsetX));
        int y = int(std::lround(scaleY * node.matrix.ty + sprite->offsetY));
        out.push_back(
            {node.first, node.end, sprite->surface, x + sprite->inkX, y + sprite->inkY,
             Box{x / scaleX, y / scaleY, (x + sprite->w) / scaleX, (y + sprite->h) / scaleY}});
        inFirst = node.first;
        inEnd = node.end;
    }
    // Parts not seen for a while are forgotten.
    if (frame_ % 256 == 0) {
        std::erase_if(seen_, [this](const auto& e) { return e.second.frame + 256 < frame_; });
        std::erase_if(wasted_,
                      [this](const auto& e) { return e.second + kDrawnAfterWaste < frame_; });
    }
}

}  // namespace bc
