/*
 * Turns a draw list into the flat float buffer and the text bytes that the page replays. An update
 * first asks the backdrop policy which leading commands it holds, writes those that must be drawn
 * again, then the damaged areas, then the remaining commands that reach them. Both halves share
 * areas_: encodeAreas fills it and the encodeReaching after it tests against it, so the two calls
 * must stay paired and in the order the page reads.
 */
#include "render/canvas_commands.h"

#include <algorithm>
#include <cmath>

#include "render/pixel_rect.h"
#include "render/stage_size.h"

namespace bc {

namespace {

// A matrix the canvas could not invert draws nothing sensible; such a clip is squashed
// flat and shows nothing anyway.
bool drawable(const Matrix& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-9; }

bool reaches(const Box& b, const Box& region) { return overlaps(b, region); }

int align(TextAlign a) { return a == TextAlign::Left ? 0 : a == TextAlign::Center ? 1 : 2; }

}  // namespace

// Sides below 1 become 1, so the scales are never zero and encodeAreas can divide by them. Asking
// for the current size again returns early and keeps the backdrop and the last list.
void CanvasCommands::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    scaleX_ = double(width) / kDrawWidth;
    scaleY_ = double(height) / kDrawHeight;
    drawnOnce_ = false;
    backdrop_.drop();
}

void CanvasCommands::encodeMatrix(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) buffer_.push_back(float(v));
}

void CanvasCommands::encodePaint(const DrawList& list, const DrawPaint& p) {
    auto color = [this](const Color& c) { buffer_.insert(buffer_.end(), {c.r, c.g, c.b, c.a}); };
    switch (p.kind) {
        case Paint::Kind::None:
            buffer_.push_back(0);
            return;
        case Paint::Kind::Solid:
            buffer_.push_back(1);
            color(p.color);
            return;
        case Paint::Kind::Linear: {
            const DrawGradient& g = list.gradient(p);
            buffer_.insert(buffer_.end(),
                           {2, float(g.p0.x), float(g.p0.y), float(g.p1.x), float(g.p1.y)});
            break;
        }
        case Paint::Kind::Radial: {
            const DrawGradient& g = list.gradient(p);
            buffer_.insert(buffer_.end(), {3, float(g.p0.x), float(g.p0.y), float(g.r0),
                                           float(g.p1.x), float(g.p1.y), float(g.r1)});
            break;
        }
    }
    // Only gradients get here; the other kinds returned above. Each stop adds five floats after
    // the count, so two stops take 11.
    auto stops = list.stops(p);
    buffer_.push_back(float(stops.size()));
    for (const GradientStop& s : stops) {
        buffer_.push_back(float(s.offset));
        color(s.color);
    }
}

// The matrix is tested before anything is appended, so a false leaves both buffers as they were
// and encodeReaching can simply not count the command.
bool CanvasCommands::encode(const DrawList& list, std::size_t i) {
    const DrawCommand& c = list.commands()[i];
    if (!drawable(c.kind == DrawCommand::Kind::Path ? list.path(c).matrix : list.text(c).matrix))
        return false;
    if (c.kind == DrawCommand::Kind::Path) {
        const DrawPath& p = list.path(c);
        buffer_.push_back(kPath);
        encodeMatrix(p.matrix);
        auto ops = list.ops(p);
        buffer_.push_back(float(ops.size()));
        for (const PathOp& op : ops) {
            // The kind's enum value is written as it is, so the order of that enum is part of the
            // layout the page reads.
            buffer_.push_back(float(int(op.kind)));
            for (int k = 0; k < pointsOf(op.kind); ++k) {
                buffer_.push_back(float(op.p[k].x));
                buffer_.push_back(float(op.p[k].y));
            }
        }
        encodePaint(list, p.fill);
        encodePaint(list, p.stroke);
        buffer_.push_back(float(p.strokeWidth));
        return true;
    }
    const DrawText& t = list.text(c);
    buffer_.push_back(kText);
    encodeMatrix(t.matrix);
    std::string_view chars = list.chars(t);
    // The first byte is text_'s size before the append below: with 5 bytes held, a run of 3 is
    // written as 5, 3. Appending first would point past the run.
    buffer_.insert(
        buffer_.end(),
        {float(t.size), t.bold ? 1.0f : 0.0f, float(align(t.align)), float(t.box.x0),
         float(t.box.y0), float(t.box.x1), float(t.box.y1), t.color.r, t.color.g, t.color.b,
         t.color.a, t.outline.r, t.outline.g, t.outline.b, t.outline.a, float(t.outlineWidth),
         float(text_.size()), float(chars.size()), t.face == TextFace::Display ? 1.0f : 0.0f});
    text_.append(chars);
    return true;
}

std::optional<Box> CanvasCommands::devicePixels(const Box& b) const {
    const std::optional<PixelRect> r = pixelsAround(b, scaleX_, scaleY_, width_, height_);
    if (!r) return std::nullopt;
    return Box{double(r->x), double(r->y), double(r->x + r->w), double(r->y + r->h)};
}

// Boxes devicePixels gives nothing for are left out of the count too. areas_ ends up holding the
// widened boxes, not the ones passed in: at scale 2, pixels 20 to 41 come back as 10 to 20.5. The
// page repaints those whole pixels, so a command that touches only the widened edge must be sent
// as well.
void CanvasCommands::encodeAreas(const std::vector<Box>& stage) {
    areas_.clear();
    for (const Box& b : stage)
        if (auto a = devicePixels(b)) areas_.push_back(*a);
    buffer_.push_back(float(areas_.size()));
    for (const Box& a : areas_)
        buffer_.insert(buffer_.end(),
                       {float(a.x0), float(a.y0), float(a.x1 - a.x0), float(a.y1 - a.y0)});
    // Back to stage coordinates, to leave out the commands that reach none.
    for (Box& a : areas_) a = {a.x0 / scaleX_, a.y0 / scaleY_, a.x1 / scaleX_, a.y1 / scaleY_};
}

void CanvasCommands::encodeReaching(const DrawList& list, std::size_t first, std::size_t end,
                                    bool everywhere) {
    // The count is known only after encoding, so its place is held by index; a pointer would not
    // survive the buffer growing.
    const std::size_t countAt = buffer_.size();
    buffer_.push_back(0);
    std::size_t n = 0;
    const auto& commands = list.commands();
    for (std::size_t i = first; i < end; ++i) {
        const DrawCommand& c = commands[i];
        // With no areas this test would skip every command, which is why a whole redraw passes
        // everywhere.
        if (!everywhere && std::none_of(areas_.begin(), areas_.end(),
                                        [&](const Box& a) { return reaches(c.bounds, a); }))
            continue;
        n += encode(list, i);
    }
    buffer_[countAt] = float(n);
}

bool CanvasCommands::update(const DrawList& list) {
    buffer_.clear();
    text_.clear();

    // The backdrop's own commands, when it is drawn again: everywhere, or only where the
    // commands it took in or let go stand.
    const BackdropPolicy::Change change = backdrop_.update(list, drawnOnce_ ? &drawn_ : nullptr);
    const bool whole = change.grown && change.whole;
    // A whole redraw writes no rects here. When nothing is to be redrawn the command count below
    // must be 0 too, since no rects with commands means a whole redraw.
    encodeAreas(change.grown && !whole ? backdrop_.changedAreas() : std::vector<Box>{});
    if (whole || !areas_.empty())
        encodeReaching(list, 0, backdrop_.count(), whole);
    else
        buffer_.push_back(0);

    // The damaged boxes, and what reaches them, from the backdrop or from black.
    if (drawnOnce_) {
        // Compares with the previous list, so it must run before drawn_ is replaced below.
        damageAreas(drawn_, list, damage_);
    } else {
        damage_.assign(1, Box{0, 0, double(kDrawWidth), double(kDrawHeight)});
    }
    drawn_ = list;
    drawnOnce_ = true;
    encodeAreas(damage_);
    buffer_.push_back(backdrop_.count() ? 1.0f : 0.0f);
    if (areas_.empty()) {
        buffer_.push_back(0);
        // With no damage the buffer may still carry backdrop commands, and true then tells the
        // caller it has to be replayed.
        return change.grown;
    }
    // Starts after the backdrop's commands, whose pixels the areas already get from the copy.
    encodeReaching(list, backdrop_.count(), list.size(), false);
    return true;
}

}  // namespace bc
