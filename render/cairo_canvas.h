#pragma once
// A pixel buffer the stage is drawn into with cairo, at any scale, for the window's texture.
// It remembers what it drew last and redraws only where the new list differs; the leading
// commands that have stood still for a while (the scenery behind everything that moves)
// are kept drawn in a backdrop, so a redraw starts from a copy of it; a few small ones among
// them that keep changing are left out of it and drawn afresh, with what is around them.
#include <cairo.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "render/backdrop_policy.h"
#include "render/cairo_sprites.h"
#include "render/cairo_text_sprites.h"
#include "render/draw_list.h"
#include "render/pixel_rect.h"

namespace bc {

class CairoCanvas {
public:
    static constexpr int kSteadyUpdates = BackdropPolicy::kSteadyUpdates;

    CairoCanvas() = default;
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // Pixel size; the 800×480 stage is scaled to fill it. False when cairo has no memory.
    bool resize(int width, int height);
    // The same, drawing into pixels of another's (a window's own, 32 bits a pixel in native
    // order, rows `rowBytes` apart) instead of memory of its own, until the next resize
    // or drawInto. The same pixels and size again keep what was drawn in them.
    bool drawInto(unsigned char* pixels, int width, int height, int rowBytes);
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws list; answers a rectangle holding every pixel that changed, nullopt when none.
    std::optional<PixelRect> update(const DrawList& list);
    // The same, taking the list's contents rather than copying them: list is left holding
    // an older list, storage to build the next one in.
    std::optional<PixelRect> take(DrawList& list);
    // The list last drawn (empty before the first): the next list can copy from it.
    const DrawList& drawn() const { return drawn_; }
    // The rectangles the last update redrew, apart: every changed pixel is in one.
    const std::vector<PixelRect>& changedAreas() const { return areas_; }
    // The next update draws everything again.
    void invalidate() { drawnOnce_ = false; }
    // Between frames, ahead of need: outlines text of `ahead` (what may be drawn soon, as
    // drawAhead lists it) into the bitmaps updates copy it from, and has cairo's glyphs of
    // the plain text ready, from command `from` on, until `runs` runs were done. Draws nothing;
    // answers the command to go on from (ahead.size() once through); from 0 starts a new pass,
    // whose bitmaps push out only those that earlier passes made and nothing drew.
    std::size_t prepare(const DrawList& ahead, std::size_t from, int runs);
    // The same for the small parts of `ahead` that updates would copy from sprites, from
    // node `from` on, until `count` were made; answers the node to go on from
    // (ahead.nodes().size() once through). From 0 starts a new pass, as above.
    std::size_t prepareSprites(const DrawList& ahead, std::size_t from, int count);
    // How many leading commands the backdrop holds (0: none).
    std::size_t backdropCommands() const { return backdrop_.count(); }
    // How many parts are kept drawn as sprites.
    std::size_t sprites() const { return sprites_.size(); }
    std::size_t spritePixels() const { return sprites_.pixels(); }
    std::size_t spritePixelsAhead() const { return sprites_.aheadPixels(); }
    std::size_t spritesMade() const { return sprites_.made(); }
    // How many runs of outlined text are kept drawn.
    std::size_t textSprites() const { return texts_.size(); }
    std::size_t textSpritePixels() const { return texts_.pixels(); }
    // Of those, made ahead of need and not drawn yet.
    std::size_t textSpritePixelsAhead() const { return texts_.aheadPixels(); }
    // What the bitmaps really hold: only the inked part of each run's box.
    std::size_t textSpriteInkPixels() const { return texts_.inkPixels(); }

    // Premultiplied ARGB, 32 bits a pixel in native order (opaque: the stage is filled).
    const unsigned char* pixels() const;
    int stride() const;
    bool savePng(const std::string& file) const;

private:
    std::optional<PixelRect> toPixels(const Box& stageBox) const;
    void paint(const DrawList& list);
    // Everywhere, or only within the stage boxes given.
    void drawBackdrop(const DrawList& list, const std::vector<Box>* within);
    void freeBackdrop();
    void redrawHoles(cairo_t* cr, const DrawList& list);
    bool place(unsigned char* pixels, int width, int height, int rowBytes);

    cairo_surface_t* surface_ = nullptr;
    unsigned char* external_ = nullptr;  // the pixels drawn into, when not our own
    int width_ = 0, height_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    DrawList drawn_;
    bool drawnOnce_ = false;
    std::vector<Box> damage_;
    std::vector<PixelRect> areas_;  // what the last update redrew, in pixels
    std::vector<Box> regions_;      // the same in stage units
    std::vector<Box> holeRegions_;  // the backdrop's holes, in stage units
    std::vector<Box> meets_;        // where one of them is redrawn this frame
    SpriteCache sprites_;
    std::vector<SpriteUse> spriteUses_;
    TextSprites texts_;  // kept across screen changes, dropped with the scale

    BackdropPolicy backdrop_{true};               // holes redrawn from the list
    cairo_surface_t* backdropSurface_ = nullptr;  // the backdrop's pixels
};

}  // namespace bc
