#pragma once
// Drawing helpers for the level art: placements, shape lists that can be moved, turned
// and mirrored as a whole, and the house look (dark outlines, soft shadows, gloss).
#include <string>
#include <vector>

#include "art/palette.h"

namespace bc::art::lvl {

using Shapes = std::vector<Shape>;

Transform at(double x, double y, double rotation = 0, double scaleX = 1, double scaleY = 1);
Placement placed(std::string name, std::string symbol, int depth, Transform t, int first = 1,
                 int last = 0);
Placement tweened(std::string name, std::string symbol, int depth, Transform from, Transform to,
                  int first, int last);

Color withAlpha(Color c, float alpha);
Color mix(Color a, Color b, float t);
Color darker(Color c, float amount = 0.3f);   // towards the outline colour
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
Matrix mirrorX(double axis);

void append(Shapes& to, const Shapes& more);
void add(SymbolBuilder& b, const Shapes& shapes, int first = 1, int last = 0);

// Common pieces.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips = 5,
                              double turn = -90);
Shape shadow(double cx, double cy, double rx, double ry);
Shapes eye(double cx, double cy, double r, double lookX = 0, double lookY = 0);
Shapes sparkle(double cx, double cy, double r, Color c);

// A text symbol (its own name) for a field or a label.
void addText(SymbolLibrary& library, const std::string& symbol, TextStyle style);

}  // namespace bc::art::lvl
