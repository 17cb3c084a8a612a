#include "render/cairo_text_sprites.h"

#include <algorithm>
#include <cmath>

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

void TextSprites::clear() {
    for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.surface);
    sprites_.clear();
    looks_.clear();
    pixels_ = 0;
}

void TextSprites::makeRoom(std::size_t pixels) {
    while (!sprites_.empty() && pixels_ + pixels > budget_) {
        auto oldest = std::min_element(sprites_.begin(), sprites_.end(), [](auto& a, auto& b) {
            return a.second.used < b.second.used;
        });
        pixels_ -= std::size_t(oldest->second.w) * std::size_t(oldest->second.h);
        cairo_surface_destroy(oldest->second.surface);
        sprites_.erase(oldest);
    }
}

TextSprites::Sprite* TextSprites::make(std::uint64_t key, const DrawList& list, const DrawText& t,
                                       const cairo_matrix_t& device, const Box& stageBounds,
                                       const cairo_matrix_t& view) {
    // The run's pixels on the canvas: its stage box through the view, a pixel around.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (Point p : {Point{stageBounds.x0, stageBounds.y0}, Point{stageBounds.x1, stageBounds.y0},
                    Point{stageBounds.x0, stageBounds.y1}, Point{stageBounds.x1, stageBounds.y1}}) {
        cairo_matrix_transform_point(&view, &p.x, &p.y);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (!(x1 - x0 < 4096 && y1 - y0 < 4096)) return nullptr;
    int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    int w = int(std::ceil(x1)) + 1 - left, h = int(std::ceil(y1)) + 1 - top;
    std::size_t pixels = std::size_t(w) * std::size_t(h);
    if (w <= 0 || h <= 0 || pixels > budget_ / 2) return nullptr;
    makeRoom(pixels);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // The canvas's pixel grid, so the copy is the run drawn in place.
    cairo_matrix_t m = device;
    m.x0 -= left;
    m.y0 -= top;
    cairo_set_matrix(cr, &m);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_tolerance(cr, 0.33);
    cairoDrawText(cr, list, t);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    pixels_ += pixels;
    Sprite& sprite = sprites_[key];
    sprite = {s,      left - int(std::floor(device.x0)), top - int(std::floor(device.y0)), w, h,
              update_};
    return &sprite;
}

bool TextSprites::draw(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
                       const cairo_matrix_t& view) {
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    std::uint64_t look = lookOf(list, t, device);
    Signature at;
    at.rounded(fractionOf(device.x0));
    at.rounded(fractionOf(device.y0));
    Signature whole;
    whole.add(look);
    whole.add(at.h);
    Sprite* sprite = nullptr;
    if (auto it = sprites_.find(whole.h); it != sprites_.end()) {
        sprite = &it->second;
    } else {
        Look& seen = looks_[look];
        bool drifting =
            seen.update != 0 && seen.fraction != at.h && seen.update + kDriftUpdates > update_;
        seen = {at.h, update_};
        if (looks_.size() > 4096) looks_.clear();  // forgotten rather than grown for good
        if (drifting) return false;
        sprite = make(whole.h, list, t, device, stageBounds, view);
        if (!sprite) return false;
    }
    sprite->used = update_;
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, sprite->surface, std::floor(device.x0) + sprite->dx,
                             std::floor(device.y0) + sprite->dy);
    cairo_paint(cr);
    return true;
}

}  // namespace bc
