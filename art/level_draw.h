#pragma once
// Drawing helpers for the level art: shape lists that can be moved and turned as a whole,
// and the house look (dark outlines, soft shadows, gloss).
#include <vector>

#include "art/palette.h"
#include "art/screens_kit.h"

namespace bc::art::lvl {

// The art's general helpers, shared with the other screens.
using screens::add;
using screens::addText;
using screens::append;
using screens::countUp;
using screens::mix;
using screens::placed;
using screens::Shapes;
using screens::tweened;
using screens::withAlpha;

// The level art's placement: rotation first, then a scale per axis.
Transform at(double x, double y, double rotation = 0, double scaleX = 1, double scaleY = 1);

Color darker(Color c, float amount = 0.3f);    // towards the outline colour
Color lighter(Color c, float amount = 0.35f);  // towards white

// A filled shape with the house outline.
Shape ink(Shape s, Color fill, double width = 2.5);
// Same, filled with a vertical gradient from light (top) to dark (bottom).
Shape inkV(Shape s, Color light, Color dark, double y0, double y1, double width = 2.5);
// Invisible but solid: counts for bounds and hit tests, draws nothing.
Shape clear(Shape s);

// Any shape rebuilt as a path (or polygon/line) seen through m, so that ellipses and
// rectangles can be turned with the rest of a drawing.
Shape transformed(const Shape& s, const Matrix& m);
Shapes transformed(const Shapes& shapes, const Matrix& m);
Matrix turnAbout(double degrees, Point centre);
Matrix moveBy(double dx, double dy);

// Common pieces.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips = 5,
                              double turn = -90);
Shape shadow(double cx, double cy, double rx, double ry);
Shapes eye(double cx, double cy, double r, double lookX = 0, double lookY = 0);
Shapes sparkle(double cx, double cy, double r, Color c);

}  // namespace bc::art::lvl
