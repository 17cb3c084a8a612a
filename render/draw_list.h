#pragma once
// What one frame draws, back to front, in stage coordinates, with nothing of any graphics
// library in it: filled and stroked paths, text runs, each with its own transform. The list
// owns copies of everything it shows, so two lists can be compared after the tree changed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc {

struct DrawPaint {
    Paint::Kind kind = Paint::Kind::None;
    Color color;                  // Solid
    Point p0, p1;                 // Linear: from p0 to p1; Radial: centres
    double r0 = 0, r1 = 0;        // Radial
    std::uint32_t stopFirst = 0;  // into DrawList::stops()
    std::uint32_t stopCount = 0;
    bool visible() const { return kind != Paint::Kind::None; }
};

struct DrawPath {
    Matrix matrix;  // path coordinates to stage
    std::uint32_t opFirst = 0, opCount = 0;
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
    Box box;
    Color outline{0, 0, 0, 0};
    double outlineWidth = 0;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Path, Text };
    Kind kind = Kind::Path;
    std::uint32_t index = 0;  // into paths() or texts()
};

class DrawList {
public:
    // Keeps the storage, so a list rebuilt every frame stops allocating.
    void clear();

    // Adds nothing for a shape with neither a visible fill nor a visible stroke.
    void addShape(const Shape& shape, const Matrix& m);
    // Adds nothing for empty or fully transparent text.
    void addText(const TextStyle& style, std::string_view text, const Matrix& m);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawPath& path(const DrawCommand& c) const { return paths_[c.index]; }
    const DrawText& text(const DrawCommand& c) const { return texts_[c.index]; }
    std::span<const PathOp> ops(const DrawPath& p) const;
    std::span<const GradientStop> stops(const DrawPaint& p) const;
    std::string_view chars(const DrawText& t) const;
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }

    // Stage-space box that the command's pixels stay within (generous for text, whose
    // glyphs only the backend measures); nullopt when it draws nothing.
    std::optional<Box> bounds(const DrawCommand& c) const;

    // Whether command i of this list draws the same pixels as command j of other.
    bool sameCommand(std::size_t i, const DrawList& other, std::size_t j) const;
    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    DrawPaint copyPaint(const Paint& p);

    std::vector<DrawCommand> commands_;
    std::vector<DrawPath> paths_;
    std::vector<DrawText> texts_;
    std::vector<PathOp> ops_;
    std::vector<GradientStop> stops_;
    std::string chars_;
};

// The stage-space region where two frames' lists differ (nullopt: they draw the same).
std::optional<Box> damage(const DrawList& before, const DrawList& after);

}  // namespace bc
