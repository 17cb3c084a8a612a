#include "render/cairo_canvas.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_draw.h"
#include "render/stage_size.h"

namespace bc {

CairoCanvas::~CairoCanvas() {
    if (surface_) cairo_surface_destroy(surface_);
}

bool CairoCanvas::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (surface_ && width == width_ && height == height_) return true;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        width_ = height_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    scaleX_ = double(width) / kDrawWidth;
    scaleY_ = double(height) / kDrawHeight;
    drawnOnce_ = false;
    return true;
}

std::optional<PixelRect> CairoCanvas::update(const DrawList& list) {
    if (!surface_) return std::nullopt;
    std::optional<PixelRect> area;
    if (drawnOnce_) {
        std::optional<Box> changed = damage(drawn_, list);
        if (!changed) return std::nullopt;
        // Whole pixels around the stage-space box, kept on the canvas.
        int x0 = std::max(0, int(std::floor(changed->x0 * scaleX_)) - 1);
        int y0 = std::max(0, int(std::floor(changed->y0 * scaleY_)) - 1);
        int x1 = std::min(width_, int(std::ceil(changed->x1 * scaleX_)) + 1);
        int y1 = std::min(height_, int(std::ceil(changed->y1 * scaleY_)) + 1);
        if (x1 <= x0 || y1 <= y0) {
            drawn_ = list;
            return std::nullopt;
        }
        area = PixelRect{x0, y0, x1 - x0, y1 - y0};
    }
    paint(list, area);
    drawn_ = list;
    drawnOnce_ = true;
    return area ? *area : PixelRect{0, 0, width_, height_};
}

void CairoCanvas::paint(const DrawList& list, const std::optional<PixelRect>& area) {
    cairo_t* cr = cairo_create(surface_);
    std::optional<Box> region;
    if (area) {
        cairo_rectangle(cr, area->x, area->y, area->w, area->h);
        cairo_clip(cr);
        region = Box{area->x / scaleX_, area->y / scaleY_, (area->x + area->w) / scaleX_,
                     (area->y + area->h) / scaleY_};
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_scale(cr, scaleX_, scaleY_);
    cairoDraw(cr, list, region);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

const unsigned char* CairoCanvas::pixels() const {
    return surface_ ? cairo_image_surface_get_data(surface_) : nullptr;
}

int CairoCanvas::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

}  // namespace bc

namespace bc {

bool CairoCanvas::savePng(const std::string& file) const {
    return surface_ && cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace bc
