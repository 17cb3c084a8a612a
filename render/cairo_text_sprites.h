#pragma once
// Outlined text kept drawn in bitmaps of its own: cairo outlines a run by tracing every
// glyph and stroking the outline, which costs far more than copying the result. A run is
// kept at the fraction of a pixel it was drawn at, so a copy is the run drawn there; runs
// that drift from fraction to fraction are drawn directly. The bitmaps outlive screen
// changes (a title, a button, a price comes back), within a pixel budget.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "render/draw_list.h"

namespace bc {

class TextSprites {
public:
    // All bitmaps together, in canvases: more than a screen's outlined text.
    static constexpr double kCanvases = 0.5;
    // A look seen at another fraction this few updates ago is drifting.
    static constexpr std::uint64_t kDriftUpdates = 30;

    TextSprites() = default;
    ~TextSprites() { clear(); }
    TextSprites(const TextSprites&) = delete;
    TextSprites& operator=(const TextSprites&) = delete;
    void clear();
    // The canvas's size in pixels, which the budget follows.
    void setCanvas(std::size_t pixels) { budget_ = std::size_t(kCanvases * double(pixels)); }
    // Once per canvas update: how recently each bitmap was used is counted in updates.
    void nextUpdate() { ++update_; }

    // Draws t through cr's current matrix, from a bitmap where it pays; false when it
    // does not (the caller draws t itself).
    bool draw(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
              const cairo_matrix_t& view);

    std::size_t size() const { return sprites_.size(); }
    std::size_t pixels() const { return pixels_; }

private:
    struct Sprite {
        cairo_surface_t* surface = nullptr;
        int dx = 0, dy = 0;  // top-left from the whole pixel the run's origin is in
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Look {
        std::uint64_t fraction = 0;  // where it was seen last
        std::uint64_t update = 0;
    };
    Sprite* make(std::uint64_t key, const DrawList& list, const DrawText& t,
                 const cairo_matrix_t& device, const Box& stageBounds, const cairo_matrix_t& view);
    void makeRoom(std::size_t pixels);

    std::unordered_map<std::uint64_t, Sprite> sprites_;
    std::unordered_map<std::uint64_t, Look> looks_;
    std::uint64_t update_ = 0;
    std::size_t pixels_ = 0;
    std::size_t budget_ = 0;
};

}  // namespace bc
