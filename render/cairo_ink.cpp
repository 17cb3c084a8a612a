#include "render/cairo_ink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace bc {

namespace {

const cairo_user_data_key_t kPixelsKey{};
void releasePixels(void* p) {
    static_cast<BitmapPixels*>(p)->release();
    delete static_cast<BitmapPixels*>(p);
}

}  // namespace

BitmapPixels BitmapPixels::allocate(std::size_t bytes) {
    return {static_cast<unsigned char*>(std::malloc(bytes))};
}

void BitmapPixels::shrink(std::size_t bytes) {
    if (void* smaller = std::realloc(data, bytes)) data = static_cast<unsigned char*>(smaller);
}

void BitmapPixels::release() { std::free(data); }

cairo_surface_t* surfaceOwning(BitmapPixels pixels, int w, int h) {
    if (!pixels.data) return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels.data, CAIRO_FORMAT_ARGB32, w, h, 4 * w);
    auto* owned = new BitmapPixels(pixels);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kPixelsKey, owned, releasePixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        releasePixels(owned);
        return nullptr;
    }
    return s;
}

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

}  // namespace bc
