#pragma once
// A pixel buffer the stage is drawn into with cairo, at any scale, for the window's texture.
// It remembers what it drew last and redraws only where the new list differs.
#include <cairo.h>

#include <optional>
#include <string>

#include "render/draw_list.h"

namespace bc {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class CairoCanvas {
public:
    CairoCanvas() = default;
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // Pixel size; the 800×480 stage is scaled to fill it. False when cairo has no memory.
    bool resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws list; answers the pixels that changed, nullopt when none did.
    std::optional<PixelRect> update(const DrawList& list);
    // The next update draws everything again.
    void invalidate() { drawnOnce_ = false; }

    // Premultiplied ARGB, 32 bits a pixel in native order (opaque: the stage is filled).
    const unsigned char* pixels() const;
    int stride() const;
    bool savePng(const std::string& file) const;

private:
    void paint(const DrawList& list, const std::optional<PixelRect>& area);

    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    DrawList drawn_;
    bool drawnOnce_ = false;
};

}  // namespace bc
