/*
 * Keeps text runs as bitmaps and copies them back at whole-pixel offsets. A run's key joins its
 * look with the fraction of a pixel its origin stands at; draw looks that key up among the drawn
 * bitmaps, then among those prepare made ahead, and only then makes a new one. Each of the two
 * maps has its own pixel count, which must change together with the map. Updates order the drawn
 * bitmaps by age, while passes tell which of the waiting ones are still wanted.
 */
#include "render/cairo_text_sprites.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_ahead_room.h"
#include "render/cairo_draw.h"
#include "render/cairo_ink.h"
#include "render/cairo_signature.h"
#include "render/cairo_text.h"

namespace bc {

namespace {

// Everything about the run but where on the canvas it stands.
std::uint64_t lookOf(const DrawList& list, const DrawText& t, const cairo_matrix_t& device) {
    Signature s;
    for (double v : {device.xx, device.yx, device.xy, device.yy}) s.rounded(v);
    addTextLook(s, list, t);
    return s.h;
}

double fractionOf(double v) { return v - std::floor(v); }

}  // namespace

// Forgets the drift history and the warmed keys along with the bitmaps, but leaves the budgets and
// the update and pass counters as they are.
void TextSprites::clear() {
    for (Sprites* m : {&sprites_, &aheads_}) {
        for (auto& [key, sprite] : *m) cairo_surface_destroy(sprite.surface);
        m->clear();
    }
    looks_.clear();
    warmed_.clear();
    pixels_ = aheadPixels_ = 0;
}

std::size_t TextSprites::inkPixels() const {
    std::size_t n = 0;
    for (const Sprites* m : {&sprites_, &aheads_})
        for (const auto& [key, sprite] : *m)
            if (sprite.surface)
                n += std::size_t(cairo_image_surface_get_width(sprite.surface)) *
                     std::size_t(cairo_image_surface_get_height(sprite.surface));
    return n;
}

// The count passed in must be the one that belongs to the map. The area and surface are read
// before the erase, which destroys the sprite.
void TextSprites::drop(Sprites& from, Sprites::iterator it, std::size_t& pixels) {
    pixels -= it->second.area();
    cairo_surface_destroy(it->second.surface);
    from.erase(it);
}

// Drops the least recently used bitmaps until the new area fits: with a budget of 1000 and a
// request for 300, at most 700 may stay. A request above the whole budget would empty the map,
// which draw prevents by refusing anything over half of it.
void TextSprites::makeRoom(std::size_t pixels) {
    while (!sprites_.empty() && pixels_ + pixels > budget_) {
        auto oldest = std::min_element(sprites_.begin(), sprites_.end(), [](auto& a, auto& b) {
            return a.second.used < b.second.used;
        });
        drop(sprites_, oldest, pixels_);
    }
}

std::optional<TextSprites::PixelBox> TextSprites::pixelBox(const Box& stageBounds,
                                                           const cairo_matrix_t& view) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (Point p : {Point{stageBounds.x0, stageBounds.y0}, Point{stageBounds.x1, stageBounds.y0},
                    Point{stageBounds.x0, stageBounds.y1}, Point{stageBounds.x1, stageBounds.y1}}) {
        // All four corners are transformed because a rotated or mirrored view can make any of them
        // the outermost.
        cairo_matrix_transform_point(&view, &p.x, &p.y);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (!(x1 - x0 < 4096 && y1 - y0 < 4096)) return std::nullopt;
    PixelBox b;
    // One spare pixel on each side leaves room for antialiasing: a span from 10.3 to 20.6 gives
    // left 9 and a width of 13, ending at 22.
    b.left = int(std::floor(x0)) - 1;
    b.top = int(std::floor(y0)) - 1;
    b.w = int(std::ceil(x1)) + 1 - b.left;
    b.h = int(std::ceil(y1)) + 1 - b.top;
    if (b.w <= 0 || b.h <= 0) return std::nullopt;
    return b;
}

// Origins at 10.25 and 57.25 have the same fraction, so they share one key and one bitmap. The
// look is also kept apart from the key, so that draw can notice the same run turning up at another
// fraction.
TextSprites::Keyed TextSprites::keyed(cairo_t* cr, const DrawList& list, const DrawText& t) {
    Keyed k;
    cairo_get_matrix(cr, &k.device);
    k.look = lookOf(list, t, k.device);
    Signature fraction;
    fraction.rounded(fractionOf(k.device.x0));
    fraction.rounded(fractionOf(k.device.y0));
    k.at = fraction.h;
    Signature whole;
    whole.add(k.look);
    whole.add(k.at);
    k.key = whole.h;
    return k;
}

// The key must not be in the target map yet: overwriting a sprite would lose its surface without
// destroying it and count its area twice. The returned pointer stays good until that entry is
// erased, since the map's nodes do not move. Null means drawing failed, unlike a sprite with a
// null surface, which has no ink.
TextSprites::Sprite* TextSprites::make(std::uint64_t key, const DrawList& list, const DrawText& t,
                                       const cairo_matrix_t& device, const PixelBox& box,
                                       bool ahead) {
    std::optional<Inked> drawn = drawInked(box.w, box.h, [&](cairo_t* cr) {
        // The canvas's pixel grid, so the copy is the run drawn in place.
        cairo_matrix_t m = device;
        m.x0 -= box.left;
        m.y0 -= box.top;
        cairo_set_matrix(cr, &m);
        setDrawingState(cr);
        cairoDrawText(cr, list, t);
    });
    if (!drawn) return nullptr;
    cairo_surface_t* ink = drawn->surface;
    const int inkX = drawn->x, inkY = drawn->y;
    // Budgets count the whole box, so what is kept and what is pushed out is as it was
    // before bitmaps kept only their ink.
    (ahead ? aheadPixels_ : pixels_) += box.area();
    Sprite& sprite = (ahead ? aheads_ : sprites_)[key];
    // Offsets are taken from the origin's whole pixel, so they hold wherever the run moves. With
    // the box at 99, ink 5 further in and the origin at 110.4, dx is -6; an origin at 200.4 later
    // puts the bitmap at 194.
    sprite = {ink,
              box.left + inkX - int(std::floor(device.x0)),
              box.top + inkY - int(std::floor(device.y0)),
              box.w,
              box.h,
              update_,
              pass_};
    return &sprite;
}

bool TextSprites::prepare(cairo_t* cr, const DrawList& list, const DrawText& t,
                          const Box& stageBounds, const cairo_matrix_t& view) {
    const Keyed k = keyed(cr, list, t);
    if (sprites_.count(k.key)) return false;
    if (auto it = aheads_.find(k.key); it != aheads_.end()) {
        // Still wanted in this pass, so it must not look like a leftover of an earlier one when
        // room is made.
        it->second.pass = pass_;
        return false;
    }
    std::optional<PixelBox> box = pixelBox(stageBounds, view);
    // Half the drawn budget is draw's own limit, so a larger bitmap would never be used. Room is
    // made last, so nothing is dropped for a run that fails the size tests.
    if (!box || box->area() > budget_ / 2 || box->area() > aheadBudget_ ||
        !makeRoomAhead(aheads_, aheadPixels_, aheadBudget_, pass_, box->area()))
        return false;
    return make(k.key, list, t, k.device, *box, true) != nullptr;
}

bool TextSprites::warm(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
                       const cairo_matrix_t& view) {
    // The key includes the fraction, so a run is warmed again when it stands at another one.
    const Keyed k = keyed(cr, list, t);
    if (warmed_.count(k.key)) return false;
    std::optional<PixelBox> box = pixelBox(stageBounds, view);
    if (!box) return false;
    if (warmed_.size() > 4096) warmed_.clear();  // forgotten rather than grown for good
    warmed_.insert(k.key);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box->w, box->h);
    cairo_t* scratch = cairo_create(s);
    // On the canvas's pixel grid, as the run will be drawn there.
    cairo_matrix_t m = k.device;
    m.x0 -= box->left;
    m.y0 -= box->top;
    cairo_set_matrix(scratch, &m);
    cairoDrawText(scratch, list, t);
    cairo_destroy(scratch);
    cairo_surface_destroy(s);
    return true;
}

bool TextSprites::draw(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
                       const cairo_matrix_t& view) {
    const Keyed k = keyed(cr, list, t);
    Sprite* sprite = nullptr;
    if (auto it = sprites_.find(k.key); it != sprites_.end()) {
        sprite = &it->second;
    } else {
        // A default entry has update 0, which counts as not seen. For a look last seen at update
        // 100 at another fraction, 120 is drifting and 130 no longer is.
        Look& seen = looks_[k.look];
        bool drifting =
            seen.update != 0 && seen.fraction != k.at && seen.update + kDriftUpdates > update_;
        // Recorded before the drifting return, so a run that keeps moving keeps renewing its wait.
        // The clear below may destroy the entry behind seen, which must not be used after it.
        seen = {k.at, update_};
        if (looks_.size() > 4096) looks_.clear();  // forgotten rather than grown for good
        if (drifting) return false;
        std::optional<PixelBox> box = pixelBox(stageBounds, view);
        if (!box || box->area() > budget_ / 2) return false;
        makeRoom(box->area());
        if (auto ahead = aheads_.find(k.key); ahead != aheads_.end()) {
            // Made ahead: it stands for the one that would be made now.
            aheadPixels_ -= ahead->second.area();
            pixels_ += ahead->second.area();
            // Moving the map node hands the surface over without a copy, so it keeps exactly one
            // owner.
            sprite = &sprites_.insert(aheads_.extract(ahead)).position->second;
        } else {
            sprite = make(k.key, list, t, k.device, *box, false);
            if (!sprite) return false;
        }
    }
    sprite->used = update_;
    if (!sprite->surface) return true;  // nothing inked
    // The sprite is in device pixels, so the matrix is reset and the whole-pixel offset copies it
    // without resampling. The caller's matrix is not restored.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, sprite->surface, std::floor(k.device.x0) + sprite->dx,
                             std::floor(k.device.y0) + sprite->dy);
    cairo_paint(cr);
    return true;
}

}  // namespace bc
