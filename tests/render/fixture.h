#pragma once
// A stage on tiny symbols of the tests' own, drawn into an 800×480 canvas whose pixels the
// tests read back at stage points.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless_services.h"
#include "platform/stage.h"
#include "render/cairo_canvas.h"
#include "render/cairo_draw.h"
#include "render/stage_draw.h"
#include "render/stage_size.h"

namespace bc::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb rgbOf(unsigned hex) {
    return {int((hex >> 16) & 0xff), int((hex >> 8) & 0xff), int(hex & 0xff)};
}

// Within a few steps per channel: antialiasing and rounding aside, the same colour.
inline bool close(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff,
                          kBlack = 0x000000, kYellow = 0xffff00;

inline Rgb pixelAt(const CairoCanvas& canvas, int x, int y) {
    const unsigned char* row = canvas.pixels() + y * canvas.stride();
    std::uint32_t v;
    std::memcpy(&v, row + 4 * x, 4);
    return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
}

// The list drawn straight from scratch, pixel by pixel, row after row.
inline std::vector<Rgb> fullRedraw(const DrawList& list) {
    cairo_surface_t* full =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDrawWidth, kDrawHeight);
    cairo_t* cr = cairo_create(full);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairoDraw(cr, list);
    cairo_destroy(cr);
    cairo_surface_flush(full);
    const unsigned char* data = cairo_image_surface_get_data(full);
    const int stride = cairo_image_surface_get_stride(full);
    std::vector<Rgb> out;
    out.reserve(std::size_t(kDrawWidth) * kDrawHeight);
    for (int y = 0; y < kDrawHeight; ++y)
        for (int x = 0; x < kDrawWidth; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + y * stride + 4 * x, 4);
            out.push_back({int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)});
        }
    cairo_surface_destroy(full);
    return out;
}

// How many pixels of the canvas differ from the list drawn straight from scratch, but for
// the last bit of a gradient, which pixman steps along each run of pixels from where it
// starts, and of edges composited through a sprite; `first` tells where the first is.
inline int pixelsUnlikeAFullRedraw(const CairoCanvas& canvas, const DrawList& list,
                                   std::string* first = nullptr) {
    const std::vector<Rgb> full = fullRedraw(list);
    int differing = 0;
    for (int y = 0; y < kDrawHeight; ++y)
        for (int x = 0; x < kDrawWidth; ++x)
            if (!close(full[std::size_t(y) * kDrawWidth + x], pixelAt(canvas, x, y), 2) &&
                differing++ == 0 && first)
                *first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differing;
}

// How the canvas differs from a full redraw where a part copied turned smooths its edges:
// the pixels off every edge of the full redraw that differ (none, unless something is out
// of place or left behind), and how much the edge pixels that differ do, on average and at
// most, in steps of the channel that differs most.
struct SmoothedEdges {
    int offEdges = 0;
    int onEdges = 0;
    double mean = 0;
    int most = 0;
};

inline SmoothedEdges unlikeAFullRedrawButForEdges(const CairoCanvas& canvas, const DrawList& list) {
    const std::vector<Rgb> full = fullRedraw(list);
    auto drawn = [&](int x, int y) { return full[std::size_t(y) * kDrawWidth + x]; };
    auto onEdge = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < kDrawWidth && ny < kDrawHeight &&
                    !close(drawn(nx, ny), drawn(x, y), 2))
                    return true;
            }
        return false;
    };
    SmoothedEdges out;
    long sum = 0;
    for (int y = 0; y < kDrawHeight; ++y)
        for (int x = 0; x < kDrawWidth; ++x) {
            const Rgb want = drawn(x, y), got = pixelAt(canvas, x, y);
            if (close(want, got, 2)) continue;
            if (!onEdge(x, y)) {
                ++out.offEdges;
                continue;
            }
            const int d = std::max(
                {std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
            ++out.onEdges;
            sum += d;
            out.most = std::max(out.most, d);
        }
    if (out.onEdges) out.mean = double(sum) / out.onEdges;
    return out;
}

inline Transform at(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return Transform{x, y, rotation, sx, sy};
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() : services_(HeadlessOptions{}) { canvas_.resize(kDrawWidth, kDrawHeight); }

    void add(SymbolBuilder b) { library_.add(b.build()); }
    // A square of side 2*half centred on its origin.
    void square(const std::string& name, unsigned hex, double half = 10) {
        SymbolBuilder b(name);
        b.shape(Shape::rect(-half, -half, 2 * half, 2 * half).filled(Color::rgb(hex)));
        add(b);
    }

    ClipRef start(const std::string& symbol) {
        stage_ = std::make_unique<Stage>(library_, registry_, services_.services());
        return stage_->start(symbol, symbol);
    }
    Stage& stage() { return *stage_; }

    // Draws the display as it stands, in full.
    void draw() {
        drawStage(stage(), list_);
        canvas_.invalidate();
        canvas_.update(list_);
    }
    Rgb pixel(double x, double y) const { return pixelAt(canvas_, int(x), int(y)); }

    HeadlessServices services_;
    SymbolLibrary library_;
    BehaviourRegistry registry_;
    std::unique_ptr<Stage> stage_;
    DrawList list_;
    CairoCanvas canvas_;
};

}  // namespace bc::testing
