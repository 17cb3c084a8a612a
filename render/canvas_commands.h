#pragma once
// The Canvas 2D backend's side in C++: it turns each frame's draw list into a compact
// buffer of numbers that the page's script replays on an HTML canvas (app/web/page/
// canvas.js reads the same layout). Like the cairo canvas it redraws only where the list
// changed and keeps the leading commands that stood still for a while (the scenery) in a
// backdrop, which the page draws once into a canvas of its own and copies from.
//
// Buffer layout, all 32-bit floats:
//   backdrop: R, then R pixel rects x y w h, N, then N commands
//             (R > 0: draw the backdrop canvas again within the rects, from black, with
//             the commands; R = 0 and N > 0: draw it afresh everywhere with them)
//   areas:    M, then M pixel rects x y w h   (what to repaint; M = 0: nothing changed)
//   base:     1 to start the areas from the backdrop, 0 to start them from black
//   commands: K, then K commands       (those that reach an area, back to front)
// A command is one of
//   0 (path): matrix a b c d tx ty, op count, ops, fill paint, stroke paint, stroke width
//             op: 0 move x y | 1 line x y | 2 cubic x1 y1 x2 y2 x y | 3 close
//             paint: 0 none | 1 solid r g b a | 2 linear x0 y0 x1 y1 stops
//                    | 3 radial x0 y0 r0 x1 y1 r1 stops;  stops: count, (offset r g b a)...
//   1 (text): matrix, size, bold, align (0 left 1 centre 2 right), box x0 y0 x1 y1,
//             colour r g b a, outline r g b a, outline width, first byte, byte count
//             (of text(), UTF-8, lines split on '\n'), face (0 plain, 1 display: the
//             faces of render/type_faces.h)
// Colours are 0..1, as the draw list has them; everything else is in stage coordinates.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "render/backdrop_policy.h"
#include "render/draw_list.h"

namespace bc {

class CanvasCommands {
public:
    static constexpr int kSteadyUpdates = BackdropPolicy::kSteadyUpdates;

    enum Op { kPath = 0, kText = 1 };

    // The canvas's size in device pixels; the next update draws everything.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // The next update draws everything again.
    void invalidate() { drawnOnce_ = false; }

    // Encodes what changed from the list drawn last to this one; false when nothing did
    // (the buffer then holds no areas).
    bool update(const DrawList& list);
    // The list last drawn (empty before the first): the next list can copy from it.
    const DrawList& drawn() const { return drawn_; }
    const std::vector<float>& buffer() const { return buffer_; }
    const std::string& text() const { return text_; }
    std::size_t backdropCommands() const { return backdrop_.count(); }

private:
    // Appends command i; false (and nothing) when its matrix squashes it flat.
    bool encode(const DrawList& list, std::size_t i);
    void encodePaint(const DrawList& list, const DrawPaint& p);
    void encodeMatrix(const Matrix& m);
    // Whole device pixels around a stage box, on the canvas.
    std::optional<Box> devicePixels(const Box& b) const;
    // Appends the boxes as pixel rects, and keeps them in areas_ (in stage coordinates).
    void encodeAreas(const std::vector<Box>& stage);
    // Appends the count and the commands of [first, end) that reach areas_, or all of them.
    void encodeReaching(const DrawList& list, std::size_t first, std::size_t end, bool everywhere);

    int width_ = 1, height_ = 1;
    double scaleX_ = 1, scaleY_ = 1;
    DrawList drawn_;
    bool drawnOnce_ = false;
    std::vector<Box> damage_;
    std::vector<Box> areas_;  // damage in stage coordinates, grown to whole pixels

    BackdropPolicy backdrop_;

    std::vector<float> buffer_;
    std::string text_;
};

}  // namespace bc
