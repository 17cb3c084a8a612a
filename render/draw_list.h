#pragma once
// What one frame draws, back to front, in stage coordinates, with nothing of any graphics
// library in it: filled and stroked paths, text runs, each with its own transform. The list
// owns copies of everything it shows, so two lists can be compared after the tree changed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "platform/symbol.h"
#include "render/packed_ops.h"

namespace bc {

// A gradient's geometry and its stops, kept apart from the paints: most paints are solid,
// and a list holds two paints for each of its paths.
struct DrawGradient {
    Point p0, p1;                                // Linear: from p0 to p1; Radial: centres
    double r0 = 0, r1 = 0;                       // Radial
    std::uint32_t stopFirst = 0, stopCount = 0;  // into the list's stops
};

struct DrawPaint {
    Paint::Kind kind = Paint::Kind::None;
    Color color;                 // Solid
    std::uint32_t gradient = 0;  // Linear, Radial: into the list's gradients
    bool visible() const { return kind != Paint::Kind::None; }
    bool graded() const { return kind == Paint::Kind::Linear || kind == Paint::Kind::Radial; }
};

struct DrawPath {
    Matrix matrix;                                 // path coordinates to stage
    std::uint32_t opFirst = 0, opCount = 0;        // into the list's op kinds
    std::uint32_t pointFirst = 0, pointCount = 0;  // into its points
    DrawPaint fill;
    DrawPaint stroke;  // Solid or None
    double strokeWidth = 0;
};

// Lines split on '\n', laid out inside box (vertically centred) by the backend.
struct DrawText {
    Matrix matrix;  // box coordinates to stage
    std::uint32_t charFirst = 0, charCount = 0;
    double size = 16;
    Color color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    TextFace face = TextFace::Plain;
    Box box;
    Color outline{0, 0, 0, 0};
    double outlineWidth = 0;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Path, Text };
    Kind kind = Kind::Path;
    std::uint32_t index = 0;  // into paths() or texts()
    // Who drew it (a clip, an overlay) and which of its commands it is: how the same
    // command is found again in the next frame's list when others came or went.
    std::uint64_t group = 0;
    std::uint32_t ordinal = 0;
    // Stage-space box that its pixels stay within (generous for text, whose glyphs only
    // the backend measures).
    Box bounds;
};

// A clip's part of the list: its own commands and its descendants', [first, end), drawn
// through matrix (its coordinates to stage).
struct DrawNode {
    std::uint64_t group = 0;
    std::uint32_t first = 0, end = 0;
    Matrix matrix;
    // What its own commands were made of, when that alone decides them (a symbol's frame
    // seen through the matrix, at an opacity): another list's node with the same group and
    // the same source holds the same own commands, which can be copied from it.
    struct Source {
        const void* art = nullptr;  // none: not known, never copied
        int frame = 0;
        float alpha = 1;
    } source;
};

class DrawList {
public:
    static constexpr std::uint32_t kNotCopied = ~std::uint32_t(0);
    // Groups for what is drawn over the stage; clips use the lower numbers.
    static constexpr std::uint64_t kOverlayGroups = std::uint64_t(1) << 63;
    static std::uint64_t clipGroup(std::uint32_t index, std::uint32_t generation) {
        return (std::uint64_t(generation) << 32) | index;
    }

    // Keeps the storage, so a list rebuilt every frame stops allocating.
    void clear();
    // This list as the first n commands of `from` and what they draw with, without nodes: for
    // a list kept only to compare the start of later ones with, which need not hold the rest.
    void assignFirst(const DrawList& from, std::size_t n);
    // The commands added from now on are the group's.
    void beginGroup(std::uint64_t group);
    // A node holds what is added between its begin and its end (nodes nest); it begins
    // its group too.
    void beginNode(std::uint64_t group, const Matrix& m, const DrawNode::Source& source = {});
    void endNode();
    const std::vector<DrawNode>& nodes() const { return nodes_; }
    // Where node k's own commands end: at its first child's first, or at its end.
    std::uint32_t ownEnd(std::size_t k) const;
    // The node of this list begun for group, if one was.
    std::optional<std::size_t> nodeOf(std::uint64_t group) const;
    // Right after beginNode: whether `from` has a node of the same group and source, and if
    // so, its own commands added as this node's (each known to be the same as the one it
    // was copied from, which damageAreas then need not compare).
    bool copyOwn(const DrawList& from);
    // Which command of the list numbered `serial` command i was copied from by copyOwn, if
    // it was (a list cleared since holds another list, with another number).
    std::optional<std::uint32_t> copyOf(std::size_t i, std::uint64_t serial) const {
        if (!copiedFrom_ || copiedFrom_ != serial || sameAs_[i] == kNotCopied) return std::nullopt;
        return sameAs_[i];
    }
    bool copiedFrom(std::size_t i, const DrawList& from, std::size_t j) const {
        return copyOf(i, from.serial_) == j;
    }
    // Which list this is: a new number each time it is cleared, kept by a copy.
    std::uint64_t serial() const { return serial_; }

    // Adds nothing for a shape with neither a visible fill nor a visible stroke. Every
    // colour's opacity is multiplied by alpha.
    void addShape(const Shape& shape, const Matrix& m, float alpha = 1);
    // Adds nothing for empty or fully transparent text.
    void addText(const TextStyle& style, std::string_view text, const Matrix& m, float alpha = 1);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawPath& path(const DrawCommand& c) const { return paths_[c.index]; }
    const DrawText& text(const DrawCommand& c) const { return texts_[c.index]; }
    PackedOps ops(const DrawPath& p) const;
    // A Linear or Radial paint's gradient, and its stops (none for other paints).
    const DrawGradient& gradient(const DrawPaint& p) const { return gradients_[p.gradient]; }
    std::span<const GradientStop> stops(const DrawPaint& p) const;
    std::string_view chars(const DrawText& t) const;
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }

    // Whether command i of this list draws the same pixels as command j of other.
    bool sameCommand(std::size_t i, const DrawList& other, std::size_t j) const;
    // How many leading commands the two lists have in common, up to limit.
    std::size_t commonPrefix(const DrawList& other, std::size_t limit = SIZE_MAX) const;
    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    DrawPaint copyPaint(const Paint& p, float alpha);
    void push(DrawCommand::Kind kind, std::uint32_t index, const Box& bounds);
    Box pathBounds(const DrawPath& p) const;
    Box textBounds(const DrawText& t) const;

    std::vector<DrawCommand> commands_;
    std::vector<DrawPath> paths_;
    std::vector<DrawText> texts_;
    std::vector<std::uint8_t> opKinds_;
    std::vector<Point> opPoints_;
    std::vector<DrawGradient> gradients_;
    std::vector<GradientStop> stops_;
    std::string chars_;
    std::uint64_t group_ = 0;
    std::uint32_t ordinal_ = 0;
    std::vector<DrawNode> nodes_;  // in the order they began
    std::vector<std::uint32_t> open_;
    // By a group's clip index (its lower half): the node begun for it, checked against the
    // node's group, since entries are kept from the lists this storage held before.
    std::vector<std::uint32_t> nodeByIndex_;
    // Which list this is (a new number on clear), and for each command copied by copyOwn,
    // the command it was copied from in the list numbered copiedFrom_.
    std::uint64_t serial_ = 0;
    std::uint64_t copiedFrom_ = 0;
    std::vector<std::uint32_t> sameAs_;
};

// Adds b to boxes kept few and apart: those near each other are merged into one around
// them (past a couple of dozen, all are).
void addArea(std::vector<Box>& areas, Box b);
// The stage-space boxes outside which two frames' lists draw the same pixels: few and
// apart (overlapping ones are merged); empty when the lists draw the same.
void damageAreas(const DrawList& before, const DrawList& after, std::vector<Box>& out);
// The same as one box around them all.
std::optional<Box> damage(const DrawList& before, const DrawList& after);

}  // namespace bc
