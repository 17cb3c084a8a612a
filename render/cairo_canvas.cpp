/*
 * Turns each draw list into pixels of a cairo image, redrawing only what differs from the list
 * before it. take settles the backdrop first, gathers the damaged pixel areas, swaps the new list
 * in and has paint redraw those areas from the backdrop, its holes and the remaining commands.
 * Damage and holes come as boxes in stage units while clips are set in whole pixels, so the order
 * of clipping and scaling matters throughout. Without a surface from resize or drawInto, updates
 * and preparation return early.
 */
#include "render/cairo_canvas.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_draw.h"
#include "render/stage_size.h"

namespace bc {

namespace {

// Cairo reports failure through a surface in an error state rather than null, so the status has to
// be asked; callers then need only test for null.
cairo_surface_t* imageSurface(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return nullptr;
}

}  // namespace

CairoCanvas::~CairoCanvas() {
    freeBackdrop();
    if (surface_) cairo_surface_destroy(surface_);
}

bool CairoCanvas::resize(int width, int height) { return place(nullptr, width, height, 0); }

bool CairoCanvas::drawInto(unsigned char* pixels, int width, int height, int rowBytes) {
    return place(pixels, width, height, rowBytes);
}

// Sizes below 1 become 1. A new size empties the caches, whereas other pixels of the same size
// keep them and only force a full redraw through drawnOnce_. After a failure surface_ is null, so
// the next call counts as a new size whatever it asks for.
bool CairoCanvas::place(unsigned char* pixels, int width, int height, int rowBytes) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const bool sameSize = surface_ && width == width_ && height == height_;
    // Row length is compared only for pixels of another's: for its own memory cairo picks the
    // stride, and resize passes 0.
    if (sameSize && pixels == external_ && (!pixels || rowBytes == stride())) return true;
    if (!sameSize) {
        // What was kept drawn was drawn at the old scale.
        backdrop_.drop();
        freeBackdrop();
        sprites_.clear();
        texts_.clear();
    }
    // For pixels of another's this frees only cairo's surface; the pixels stay their owner's.
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    external_ = nullptr;
    if (pixels) {
        surface_ = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height,
                                                       rowBytes);
        if (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS) {
            external_ = pixels;
        } else {
            cairo_surface_destroy(surface_);
            surface_ = nullptr;
        }
    } else {
        surface_ = imageSurface(width, height);
    }
    drawnOnce_ = false;
    if (!surface_) {
        width_ = height_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    texts_.setCanvas(std::size_t(width) * std::size_t(height));
    // The axes scale apart, so the stage is stretched rather than given borders: 1600 by 480
    // pixels gives 2 across and 1 down.
    scaleX_ = double(width) / kDrawWidth;
    scaleY_ = double(height) / kDrawHeight;
    return true;
}

void CairoCanvas::freeBackdrop() {
    if (backdropSurface_) cairo_surface_destroy(backdropSurface_);
    backdropSurface_ = nullptr;
}

std::optional<PixelRect> CairoCanvas::toPixels(const Box& b) const {
    return pixelsAround(b, scaleX_, scaleY_, width_, height_);
}

std::optional<PixelRect> CairoCanvas::update(const DrawList& list) {
    DrawList copy = list;
    return take(copy);
}

std::optional<PixelRect> CairoCanvas::take(DrawList& list) {
    areas_.clear();
    if (!surface_) return std::nullopt;
    texts_.nextUpdate();

    // Has to run before the swap below, because it compares the new list with the one still in
    // drawn_.
    BackdropPolicy::Change change = backdrop_.update(list, drawnOnce_ ? &drawn_ : nullptr);
    if (change.dropped) freeBackdrop();
    if (change.grown) {
        // A backdrop that grew with no changed areas keeps its pixels as they are.
        if (change.whole || !backdropSurface_)
            drawBackdrop(list, nullptr);
        else if (!backdrop_.changedAreas().empty())
            drawBackdrop(list, &backdrop_.changedAreas());
    }

    if (drawnOnce_) {
        damageAreas(drawn_, list, damage_);
        for (const Box& b : sprites_.turned()) addArea(damage_, b);
        for (const Box& b : damage_)
            if (auto r = toPixels(b)) areas_.push_back(*r);
    } else {
        areas_.push_back({0, 0, width_, height_});
    }
    std::swap(drawn_, list);
    drawnOnce_ = true;
    if (areas_.empty()) return std::nullopt;
    // Chosen once the backdrop is settled, as its count and holes go in, and from the same list
    // that paint then draws.
    sprites_.choose(drawn_, scaleX_, scaleY_, backdrop_.count(), backdrop_.holes(), spriteUses_);
    paint(drawn_);
    // Starts inside out so that the first area sets all four edges. Areas 10,10 sized 20 by 20 and
    // 100,50 sized 30 by 10 give 10,10 sized 120 by 50.
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const PixelRect& r : areas_) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

std::size_t CairoCanvas::prepare(const DrawList& ahead, std::size_t from, int runs) {
    // Answering the end of the list makes the pass look finished, so a caller does not wait on it.
    if (!surface_) return ahead.size();
    // A context only for its matrix, the one paint draws the stage through.
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, scaleX_, scaleY_);
    if (from == 0) texts_.nextAheadPass();
    std::size_t next = cairoPrepareTexts(cr, ahead, from, runs, texts_);
    cairo_destroy(cr);
    return next;
}

std::size_t CairoCanvas::prepareSprites(const DrawList& ahead, std::size_t from, int count) {
    if (!surface_) return ahead.nodes().size();
    if (from == 0) sprites_.nextAheadPass();
    return sprites_.prepare(ahead, scaleX_, scaleY_, from, count);
}

void CairoCanvas::drawBackdrop(const DrawList& list, const std::vector<Box>* within) {
    if (!backdropSurface_) backdropSurface_ = imageSurface(width_, height_);
    if (!backdropSurface_) {
        // With the count back at 0, paint starts from black and draws the whole list instead.
        backdrop_.drop();
        return;
    }
    cairo_t* cr = cairo_create(backdropSurface_);
    if (within) {
        for (const Box& b : *within)
            if (auto r = toPixels(b)) cairo_rectangle(cr, r->x, r->y, r->w, r->h);
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_scale(cr, scaleX_, scaleY_);
    // Everything but the holes, which are drawn with what is around them each time.
    std::size_t from = 0;
    // With holes 3, 4 and 9 and a count of 12 this draws commands 0 to 2, 5 to 8, and then 10 and
    // 11 after the loop. No sprites are passed, since spriteUses_ still belongs to the list
    // before.
    for (std::uint32_t hole : backdrop_.holes()) {
        if (hole > from) cairoDraw(cr, list, {}, from, hole, nullptr, &texts_);
        from = hole + 1;
    }
    cairoDraw(cr, list, {}, from, backdrop_.count(), nullptr, &texts_);
    cairo_destroy(cr);
    cairo_surface_flush(backdropSurface_);
}

void CairoCanvas::paint(const DrawList& list) {
    // One pass over the list, clipped to all the areas at once: a command reaching several
    // of them is set up once.
    cairo_t* cr = cairo_create(surface_);
    regions_.clear();
    for (const PixelRect& a : areas_) {
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        // Taken from the pixel areas rather than the damage boxes, so that they match what the
        // clip lets through.
        regions_.push_back(
            Box{a.x / scaleX_, a.y / scaleY_, (a.x + a.w) / scaleX_, (a.y + a.h) / scaleY_});
    }
    cairo_clip(cr);
    std::size_t first = 0;
    if (backdrop_.count()) {
        cairo_set_source_surface(cr, backdropSurface_, 0, 0);
        // Replaces the old pixels instead of blending over them; the copy is made before scaling,
        // so it goes pixel for pixel.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        first = backdrop_.count();
        // Needs regions_ filled and the context still unscaled, as it clips in pixels and scales
        // for itself.
        redrawHoles(cr, list);
    } else {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_scale(cr, scaleX_, scaleY_);
    cairoDraw(cr, list, regions_, first, SIZE_MAX, &spriteUses_, &texts_);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

void CairoCanvas::redrawHoles(cairo_t* cr, const DrawList& list) {
    // Where a hole's command is now, the backdrop's commands are drawn afresh over black,
    // as if there were no backdrop there: one place at a time, so that each command is
    // only set up for the pixels around the holes it meets.
    holeRegions_.clear();
    for (std::uint32_t hole : backdrop_.holes())
        addArea(holeRegions_, list.commands()[hole].bounds);
    for (const Box& b : holeRegions_) {
        auto r = toPixels(b);
        if (!r) continue;
        Box stage{r->x / scaleX_, r->y / scaleY_, (r->x + r->w) / scaleX_, (r->y + r->h) / scaleY_};
        // Only where this frame redraws: a command meeting none of those places (the land
        // below a cloud the rope passes) is passed over.
        meets_.clear();
        for (const Box& a : regions_)
            if (overlaps(stage, a))
                meets_.push_back({std::max(stage.x0, a.x0), std::max(stage.y0, a.y0),
                                  std::min(stage.x1, a.x1), std::min(stage.y1, a.y1)});
        // Needed also because an empty list of regions sets no limit, as drawBackdrop uses it.
        if (meets_.empty()) continue;  // nothing redrawn there this time
        // Restoring takes off this place's clip and scale, so the next one starts in pixels under
        // the clip of the areas alone.
        cairo_save(cr);
        cairo_rectangle(cr, r->x, r->y, r->w, r->h);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_scale(cr, scaleX_, scaleY_);
        // Runs through the holes' own commands too, in list order, so what lies over a hole is
        // drawn over it again.
        cairoDraw(cr, list, meets_, 0, backdrop_.count(), &spriteUses_, &texts_);
        cairo_restore(cr);
    }
}

const unsigned char* CairoCanvas::pixels() const {
    return surface_ ? cairo_image_surface_get_data(surface_) : nullptr;
}

int CairoCanvas::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

bool CairoCanvas::savePng(const std::string& file) const {
    return surface_ && cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace bc
