#pragma once
// Small parts of the picture that come back (an item's animation frames, a bird at rest,
// a board's button) drawn once into bitmaps of their own and copied after that: cairo
// spends more on setting up each shape than on its pixels. Only the inked part of the box
// a part is drawn in is kept, but budgets count the whole box: which parts come from
// bitmaps shows in the picture, and stays as it was when whole boxes were kept. A part is
// what a node draws, or when that keeps changing, what the node draws itself before its
// children (a card whose price its code writes), and worth a bitmap when it is several
// shapes or one filled with a gradient, which pixman works out pixel by pixel.
//
// A part that turns from frame to frame (the claw on its swing, what it holds) would need a
// bitmap for every angle it passes. It is drawn upright once instead, and turned as it is
// copied, smoothly (bilinear). Only parts seen turning are, so that what stands still at a
// slant keeps its crisp bitmap.
//
// Sprites can also be made ahead of need, for the parts of a screen that may show soon:
// those wait in a budget of their own, so that what shows now never pushes them out nor
// they it, and join the others once drawn.
#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    // A turned copy: the surface's pixels to the canvas's, copied only within the whole
    // canvas pixels `within` covers (where its commands are), so that it leaves nothing
    // outside what the next frame's damage holds.
    bool turned = false;
    cairo_matrix_t place{1, 0, 0, 1, 0, 0};
    int withinX = 0, withinY = 0, withinW = 0, withinH = 0;
};

class SpriteCache {
public:
    static constexpr int kMaxSide = 256;  // canvas pixels
    // All sprites together: 500,000 pixels, or a whole canvas where that is more (at
    // 1920x1080 a bird's wingbeats would push each other out of less). A frame at 800x480
    // uses some 150,000 of them; more kept saves little drawing for its memory.
    static constexpr std::size_t kPixelBudget = 500000;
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
    // Made ahead and not drawn yet, in canvases: the parts of the next screen or two, each
    // at most half of that (a market's, its cloud among them, take a little over half a
    // canvas).
    static constexpr double kAheadCanvases = 0.6;

    // The rotation from a part drawn upright to the part as the canvas shows it.
    struct Turn {
        double cos = 1, sin = 0;
    };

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
    // Ahead of need, in passes over what may show next (as drawAhead lists it, the likeliest
    // first): makes the sprites choose would make for the list's nodes from node `from` on,
    // until `count` were made; answers the node to go on from (nodes().size() once through
    // or when the budget is full). Room is made by dropping what earlier passes made and
    // nothing drew.
    void nextAheadPass() { ++pass_; }
    std::size_t prepare(const DrawList& list, double scaleX, double scaleY, std::size_t from,
                        int count);

    // The stage boxes of the parts the last choice copied turned: the next frame draws
    // them again, so that a part that stops turning shows as it is drawn, not as copied.
    const std::vector<Box>& turned() const { return turned_; }

    std::size_t size() const { return sprites_.size() + aheads_.size(); }
    std::size_t made() const { return made_; }  // since the start
    std::size_t pixels() const { return pixels_ + layerPixels_ + aheadPixels_; }
    // Of those, made ahead and not drawn yet.
    std::size_t aheadPixels() const { return aheadPixels_; }

private:
    struct Sprite {
        cairo_surface_t* surface = nullptr;  // the inked part of the box (null: none)
        // The box's top-left from the node's origin, in pixels (upright, for a turned one).
        double offsetX = 0, offsetY = 0;
        int w = 0, h = 0;        // the box, which budgets count
        int inkX = 0, inkY = 0;  // the surface's top-left in the box
        std::uint64_t used = 0;
        bool layer = false;
        int reuses = 0;           // the frames it was copied in after the one it was made in
        std::uint64_t group = 0;  // the node it was made for
        std::uint64_t pass = 0;   // made ahead: the last ahead pass that wanted it
        bool turned = false;      // drawn upright, copied turned
        std::size_t area() const { return std::size_t(w) * std::size_t(h); }
    };
    // The part of a node a sprite may stand for: the node whole, or its own commands.
    enum class Part : std::uint8_t { Whole, Own };
    // A node that may be kept as a sprite: its key and the box it is drawn in.
    struct Candidate {
        std::uint64_t key = 0;
        Box box;
        bool layer = false;
        std::optional<Turn> turn;  // drawn upright
    };
    struct Seen {
        int times = 0;
        std::uint64_t frame = 0;
    };
    // A node's turn in the last frame it was drawn, and whether it had turned since the one
    // before.
    struct Angle {
        Turn turn;
        std::uint64_t frame = 0;
        bool turning = false;
    };
    // Node k's own commands, before its first child's.
    static DrawNode ownPart(const DrawList& list, std::size_t k);
    // The sprite for part: one kept, one made ahead for it, or one made now if it has been
    // seen often enough; nullptr for none. The part's box goes to box. A part kept at its
    // place is copied only where it was drawn.
    Sprite* pick(const DrawList& list, const DrawNode& part, Part which, double scaleX,
                 double scaleY, bool atItsPlace, Box& box);
    // With a part given, the key is kept for the next frame's list to find again.
    std::optional<Candidate> candidate(const DrawList& list, const DrawNode& node, double scaleX,
                                       double scaleY, bool turned, bool atItsPlace,
                                       std::optional<Part> part = std::nullopt);
    // The key a part's signature gave last, when its commands now are those it was worked
    // out from, copied unchanged (seen through the same matrix, at the same scale).
    std::optional<std::uint64_t> keptKey(const DrawList& list, const DrawNode& node, double scaleX,
                                         double scaleY, bool turned, bool atItsPlace,
                                         Part part) const;
    void keepKey(const DrawList& list, const DrawNode& node, double scaleX, double scaleY,
                 bool turned, bool atItsPlace, Part part, std::uint64_t key);
    // Whether the part turned since the last frame (asked again in the same frame, the
    // same answer).
    bool turning(const DrawNode& part, double scaleX, double scaleY);
    // How a sprite is copied for part: at whole pixels, or turned (box: the part's).
    static SpriteUse use(const Sprite& sprite, const DrawNode& part, double scaleX, double scaleY);
    static SpriteUse turnedUse(const Sprite& sprite, const DrawNode& part, const Box& box,
                               double scaleX, double scaleY);
    // The whole canvas pixels a box is drawn in, and how many.
    struct GridBox {
        int x0 = 0, y0 = 0, w = 0, h = 0;
    };
    static GridBox onGrid(const Box& box, double scaleX, double scaleY);
    // The pixels a candidate's sprite is drawn in (upright for a turned one), and how many.
    static GridBox gridOf(const Candidate& c, const DrawNode& node, double scaleX, double scaleY);
    static std::size_t area(const Candidate& c, const DrawNode& node, double scaleX, double scaleY);
    std::optional<Sprite> draw(const DrawList& list, const DrawNode& node, const Candidate& c,
                               double scaleX, double scaleY);
    Sprite* make(const DrawList& list, const DrawNode& node, const Candidate& c, double scaleX,
                 double scaleY);
    void makeRoom(std::size_t pixels, bool layer);
    void setScale(double scaleX, double scaleY);

    std::unordered_map<std::uint64_t, Sprite> sprites_;
    std::unordered_map<std::uint64_t, Sprite> aheads_;  // made ahead, not drawn yet
    std::unordered_map<std::uint64_t, Seen> seen_;
    std::unordered_map<std::uint64_t, std::uint64_t> wasted_;  // node group: when
    std::unordered_map<std::uint64_t, Angle> angles_;          // node group: its last turn
    // What a part's key was worked out from, by its clip's index and part.
    struct KeptKey {
        std::uint64_t group = 0;
        std::uint64_t list = 0;  // the serial of the list
        std::uint32_t first = 0, end = 0;
        Matrix matrix;
        double scaleX = 0, scaleY = 0;
        bool turned = false, atItsPlace = false;
        std::uint64_t key = 0;
    };
    std::vector<std::array<KeptKey, 2>> keptKeys_;
    std::vector<Box> turned_;
    std::uint64_t frame_ = 0;
    // How long the sprite pushed out last had gone unused: a part seen again only after
    // longer would be pushed out before its next return.
    std::uint64_t lastUnused_ = UINT64_MAX;
    std::size_t pixels_ = 0, layerPixels_ = 0;
    std::size_t made_ = 0;
    std::uint64_t pass_ = 0;
    std::size_t aheadPixels_ = 0;
    std::size_t budget_ = kPixelBudget, layerBudget_ = 0, aheadBudget_ = 0;
};

}  // namespace bc
