#pragma once
// Small parts of the picture that come back (an item's animation frames, a bird at rest,
// a board's button) drawn once into bitmaps of their own and copied after that: cairo
// spends more on setting up each shape than on its pixels. Only the inked part of the box
// a part is drawn in is kept, but budgets count the whole box: which parts come from
// bitmaps shows in the picture, and stays as it was when whole boxes were kept.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "render/draw_list.h"

namespace bc {

struct SpriteUse {
    std::uint32_t first = 0, end = 0;    // the commands it stands for
    cairo_surface_t* surface = nullptr;  // null: nothing inked, nothing to copy
    int x = 0, y = 0;                    // the surface's top-left on the canvas, in pixels
    Box stage;                           // the stage-space box it was drawn in
};

class SpriteCache {
public:
    static constexpr int kMaxSide = 256;  // canvas pixels
    // All sprites together: 700,000 pixels, or a whole canvas where that is more (at
    // 1920x1080 a bird's wingbeats would push each other out of less). A frame at 800x480
    // uses some 150,000 of them; more kept saves little drawing for its memory.
    static constexpr std::size_t kPixelBudget = 700000;
    static constexpr double kCanvases = 1;
    // A part drawn once or twice may never return: a pulse passes each size twice, the
    // second time at once near its peak.
    static constexpr int kSeenBeforeUse = 3;
    // Larger parts (the land and what grows on it) are kept only where they stand still,
    // at their own place: their own budget, in canvases, and a few updates seen there first.
    // (A level shows a third of a canvas of them at once.)
    static constexpr double kLayerCanvases = 0.75;
    static constexpr int kStillBeforeLayer = 8;
    static constexpr std::uint32_t kLayerCommands = 4;  // fewer cost little to draw
    // A part whose sprite was pushed out before it came back is drawn for a while after
    // that (most often it moves in poses that each come back only a swing later, or never).
    static constexpr std::uint64_t kDrawnAfterWaste = 1024;  // updates

    SpriteCache() = default;
    ~SpriteCache() { clear(); }
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    void clear();

    // The sprites to draw this list with, in the order of their commands, at a canvas
    // scale; the parts seen often enough get theirs now. Commands before `from` (the
    // backdrop's) are never in a sprite, but for parts made of its holes alone, which are
    // drawn each time.
    void choose(const DrawList& list, double scaleX, double scaleY, std::size_t from,
                std::span<const std::uint32_t> holes, std::vector<SpriteUse>& out);
    std::size_t size() const { return sprites_.size(); }
    std::size_t made() const { return made_; }  // since the start
    std::size_t pixels() const { return pixels_ + layerPixels_; }

private:
    struct Sprite {
        cairo_surface_t* surface = nullptr;  // the inked part of the box (null: none)
        double offsetX = 0, offsetY = 0;     // the box's top-left from the node's origin, in pixels
        int w = 0, h = 0;                    // the box, which budgets count
        int inkX = 0, inkY = 0;              // the surface's top-left in the box
        std::uint64_t used = 0;
        bool layer = false;
        int reuses = 0;           // the frames it was copied in after the one it was made in
        std::uint64_t group = 0;  // the node it was made for
    };
    struct Seen {
        int times = 0;
        std::uint64_t frame = 0;
    };
    Sprite* make(std::uint64_t key, const DrawList& list, const DrawNode& node, const Box& box,
                 double scaleX, double scaleY, bool layer);
    void makeRoom(std::size_t pixels, bool layer);

    std::unordered_map<std::uint64_t, Sprite> sprites_;
    std::unordered_map<std::uint64_t, Seen> seen_;
    std::unordered_map<std::uint64_t, std::uint64_t> wasted_;  // node group: when
    std::uint64_t frame_ = 0;
    // How long the sprite pushed out last had gone unused: a part seen again only after
    // longer would be pushed out before its next return.
    std::uint64_t lastUnused_ = UINT64_MAX;
    std::size_t pixels_ = 0, layerPixels_ = 0;
    std::size_t made_ = 0;
    std::size_t budget_ = kPixelBudget, layerBudget_ = 0;
};

}  // namespace bc
