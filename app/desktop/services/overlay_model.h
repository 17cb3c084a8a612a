#pragma once
// The two overlays the desktop services put over the game, as plain data the window
// draws and routes the pointer to: the full-screen advert card and the rating dialog.
// Everything is in stage coordinates (800 x 480).
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc::desktop {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Box box() const { return {x, y, x + w, y + h}; }
};

enum class OverlayButton { None, Open, Close, Rate, Later };

struct AdCardModel {
    bool visible = false;
    double closeLockSeconds = 0;  // until the close button works
    bool closeActive() const { return closeLockSeconds <= 0; }
    std::string closeLabel() const;  // "Close in N" while locked, then "Close"
    std::string tag;                 // the small "Advert" badge
    std::string title;
    std::string message;
    std::string host;  // shown under the open button
    std::string openLabel;
    Rect openButton;
    Rect closeButton;
    OverlayButton hovered = OverlayButton::None;
    OverlayButton at(Point p) const;  // the button under the point, if any
};

struct RatingDialogModel {
    bool visible = false;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    Rect panel;
    Rect rateButton;
    Rect laterButton;
    OverlayButton hovered = OverlayButton::None;
    OverlayButton at(Point p) const;
};

// The fixed places of the overlays' parts.
AdCardModel adCardLayout();
RatingDialogModel ratingDialogLayout();

// What to draw, back to front: every shape, then every text (TextStyle::text holds the
// text; its box is where it is laid out, lines split on '\n').
struct OverlayDrawing {
    std::vector<Shape> shapes;
    std::vector<TextStyle> texts;
    bool empty() const { return shapes.empty() && texts.empty(); }
};

// Nothing when the overlay is not visible.
OverlayDrawing drawAdCard(const AdCardModel& card);
OverlayDrawing drawRatingDialog(const RatingDialogModel& dialog);

// Breaks text into lines ('\n') that fit `width` at `size`, by an estimate of the
// width of the game's font; a word too long for a line stands on its own.
std::string wrapText(const std::string& text, double width, double size, bool bold);

}  // namespace bc::desktop
