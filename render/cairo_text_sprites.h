#pragma once
// Outlined text kept drawn in bitmaps of its own: cairo outlines a run by tracing every
// glyph and stroking the outline, which costs far more than copying the result. A run is
// kept at the fraction of a pixel it was drawn at, so a copy is the run drawn there; runs
// that drift from fraction to fraction are drawn directly. The bitmaps outlive screen
// changes (a title, a button, a price comes back), within a pixel budget. Only the inked
// part of the box a run is drawn in is kept.
//
// Bitmaps can also be made ahead of need, for text that may show soon (the next screen's):
// those wait in a budget of their own, so that what shows now never pushes them out nor
// they it, and join the others once drawn.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "render/draw_list.h"

namespace bc {

class TextSprites {
public:
    // All bitmaps together, in canvases: more than a screen's outlined text.
    static constexpr double kCanvases = 0.5;
    // Those made ahead and not drawn yet, in canvases: a screen's outlined text or two
    // (a market's is a third of a canvas).
    static constexpr double kAheadCanvases = 0.5;
    // A look seen at another fraction this few updates ago is drifting.
    static constexpr std::uint64_t kDriftUpdates = 30;

    TextSprites() = default;
    ~TextSprites() { clear(); }
    TextSprites(const TextSprites&) = delete;
    TextSprites& operator=(const TextSprites&) = delete;
    void clear();
    // The canvas's size in pixels, which the budgets follow.
    void setCanvas(std::size_t pixels) {
        budget_ = std::size_t(kCanvases * double(pixels));
        aheadBudget_ = std::size_t(kAheadCanvases * double(pixels));
    }
    // Once per canvas update: how recently each bitmap was used is counted in updates.
    void nextUpdate() { ++update_; }

    // Draws t through cr's current matrix, from a bitmap where it pays; false when it
    // does not (the caller draws t itself).
    bool draw(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
              const cairo_matrix_t& view);

    // Ahead of need, in passes over what may show next, the likeliest first: makes the
    // bitmap draw would make for t through cr's current matrix. Room is made by dropping
    // what earlier passes made and nothing drew; when there is none left, nothing is made.
    // True when it made a bitmap. What draw has seen of drifting runs is left as it was.
    void nextAheadPass() { ++pass_; }
    bool prepare(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
                 const cairo_matrix_t& view);
    // Text that is not outlined is drawn directly, from cairo's cache of glyphs: ahead of
    // need, t is drawn once where nothing shows, so that its glyphs are there. True when
    // it drew; false when it had done so already.
    bool warm(cairo_t* cr, const DrawList& list, const DrawText& t, const Box& stageBounds,
              const cairo_matrix_t& view);

    std::size_t size() const { return sprites_.size() + aheads_.size(); }
    // The boxes the bitmaps were drawn in, as the budgets count them.
    std::size_t pixels() const { return pixels_ + aheadPixels_; }
    // Of those, made ahead and not drawn yet.
    std::size_t aheadPixels() const { return aheadPixels_; }
    // The pixels the bitmaps really hold: their inked parts.
    std::size_t inkPixels() const;

private:
    struct Sprite {
        cairo_surface_t* surface = nullptr;  // the inked part of the box (null: none)
        int dx = 0, dy = 0;  // its top-left from the whole pixel the run's origin is in
        int w = 0, h = 0;    // the box the run was drawn in, which budgets count
        std::uint64_t used = 0;
        std::uint64_t pass = 0;  // made ahead: the last ahead pass that wanted it
        std::size_t area() const { return std::size_t(w) * std::size_t(h); }
    };
    struct Look {
        std::uint64_t fraction = 0;  // where it was seen last
        std::uint64_t update = 0;
    };
    struct PixelBox {
        int left = 0, top = 0, w = 0, h = 0;
        std::size_t area() const { return std::size_t(w) * std::size_t(h); }
    };
    // The canvas pixels a run within stageBounds may take, a pixel around; none when the
    // view takes it too far.
    static std::optional<PixelBox> pixelBox(const Box& stageBounds, const cairo_matrix_t& view);
    // The bitmap's key for t as cr would draw it now: through cr's matrix (device), its
    // look and the fraction of a pixel it is at.
    struct Keyed {
        cairo_matrix_t device;
        std::uint64_t look = 0, at = 0, key = 0;
    };
    static Keyed keyed(cairo_t* cr, const DrawList& list, const DrawText& t);
    Sprite* make(std::uint64_t key, const DrawList& list, const DrawText& t,
                 const cairo_matrix_t& device, const PixelBox& box, bool ahead);
    void makeRoom(std::size_t pixels);
    using Sprites = std::unordered_map<std::uint64_t, Sprite>;
    static void drop(Sprites& from, Sprites::iterator it, std::size_t& pixels);

    // Those drawn, and apart from them those made ahead and not drawn yet: what is kept of
    // the drawn and pushed out is decided as it would be if nothing were made ahead.
    Sprites sprites_;
    Sprites aheads_;
    std::unordered_map<std::uint64_t, Look> looks_;
    std::unordered_set<std::uint64_t> warmed_;  // the plain runs warm did
    std::uint64_t update_ = 0;
    std::uint64_t pass_ = 0;
    std::size_t pixels_ = 0, aheadPixels_ = 0;
    std::size_t budget_ = 0, aheadBudget_ = 0;
};

}  // namespace bc
