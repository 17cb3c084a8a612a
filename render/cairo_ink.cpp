#include "render/cairo_ink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace bc {

namespace {

struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) by [y0, y1), in pixels; x1 <= x0: none
};

// The box around the pixels of s that are not clear.
InkBox inkBox(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    InkBox b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last] == 0) --last;
        b.x0 = std::min(b.x0, first);
        b.x1 = std::max(b.x1, last + 1);
        b.y0 = std::min(b.y0, y);
        b.y1 = y + 1;
    }
    return b;
}

const cairo_user_data_key_t kPixelsKey{};

}  // namespace

std::optional<Inked> drawInked(int w, int h, const std::function<void(cairo_t*)>& draw) {
    if (w <= 0 || h <= 0) return Inked{};
    const std::size_t stride = 4 * std::size_t(w);
    auto* pixels = static_cast<unsigned char*>(std::malloc(stride * std::size_t(h)));
    if (!pixels) return std::nullopt;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, int(stride));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        std::free(pixels);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(s);
    // Cleared by cairo, so that cairo knows it is clear and draws on it as on a bitmap of
    // its own making (which it fills differently, to the last bit).
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const auto [x0, y0, x1, y1] = inkBox(s);
    cairo_surface_destroy(s);  // the pixels stay ours
    if (x1 <= x0) {
        std::free(pixels);
        return Inked{};
    }
    const std::size_t row = 4 * std::size_t(x1 - x0);
    for (int y = y0; y < y1; ++y)
        std::memmove(pixels + std::size_t(y - y0) * row,
                     pixels + std::size_t(y) * stride + 4 * std::size_t(x0), row);
    if (void* smaller = std::realloc(pixels, row * std::size_t(y1 - y0)))
        pixels = static_cast<unsigned char*>(smaller);
    cairo_surface_t* out = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, x1 - x0,
                                                               y1 - y0, int(row));
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(out, &kPixelsKey, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        std::free(pixels);
        return std::nullopt;
    }
    return Inked{out, x0, y0};
}

}  // namespace bc
