#pragma once
// Drawing helpers for the level art: shape lists that can be moved and turned as a whole,
// and the house look (dark outlines, soft shadows, gloss). Each is a plain call taking
// numbers, literals and references, so that a line of art compiles to little code: in the
// browser build that code is part of the page.
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "art/screens_kit.h"

namespace bc::art::lvl {

// The art's general helpers, shared with the other screens: shapes drawn into a list and
// painted at once (circle(s, x, y, r).filled(c)), colours and counting boards.
using screens::addSymbol;
using screens::append;
using screens::circle;
using screens::countUp;
using screens::ellipse;
using screens::kSides;
using screens::line;
using screens::mix;
using screens::path;
using screens::Pen;
using screens::polygon;
using screens::rect;
using screens::roundRect;
using screens::Shapes;
using screens::withAlpha;

// The level art's placement: rotation first, then a scale per axis.
Transform at(double x, double y, double rotation, double scaleX = 1, double scaleY = 1);
Transform at(double x, double y);  // moved only

// Colours are taken by reference throughout: a colour passed by value is copied at every
// call, and the art makes thousands of calls.
Color darker(const Color& c, float amount = 0.3f);    // towards the outline colour
Color lighter(const Color& c, float amount = 0.35f);  // towards white

// Children and text symbols. Names are views: the art passes literals, and making the
// strings in one place keeps the many calls small.
void place(SymbolBuilder& b, std::string_view name, std::string_view symbol, int depth,
           const Transform& t = {}, int first = 1, int last = 0);
void tween(SymbolBuilder& b, std::string_view name, std::string_view symbol, int depth,
           const Transform& from, const Transform& to, int first, int last);
void addText(SymbolLibrary& library, const char* symbol, const char* text, double size,
             const Color& color, TextAlign align, const Box& box, bool outlined = true);
// The same for literal names: their lengths are measured here, not at every call. (Overloads
// rather than a default transform: a default is made at every call.)
void place(SymbolBuilder& b, const char* name, const char* symbol, int depth);  // at the origin
void place(SymbolBuilder& b, const char* name, const char* symbol, int depth, const Transform& t,
           int first = 1, int last = 0);
void tween(SymbolBuilder& b, const char* name, const char* symbol, int depth, const Transform& from,
           const Transform& to, int first, int last);

// Hands a drawing over to the builder on frames first..last (last 0: through the end).
void add(SymbolBuilder& b, Shapes&& shapes, int first = 1, int last = 0);
// Appends `more` seen through m.
void append(Shapes& to, const Shapes& more, const Matrix& m);

// A filled shape with the house outline.
Shape& ink(Shape& s, const Color& fill, double width = 2.5);
// Same, filled with a vertical gradient from light (top) to dark (bottom).
Shape& inkV(Shape& s, const Color& light, const Color& dark, double y0, double y1,
            double width = 2.5);
// Invisible but solid: counts for bounds and hit tests, draws nothing.
Shape& clear(Shape& s);
// The shape replaced by itself seen through m (see transformed).
Shape& transform(Shape& s, const Matrix& m);

// Any shape rebuilt as a path (or polygon/line) seen through m, so that ellipses and
// rectangles can be turned with the rest of a drawing.
Shape transformed(const Shape& s, const Matrix& m);
Shapes transformed(const Shapes& shapes, const Matrix& m);
Matrix turnAbout(double degrees, Point centre);
Matrix moveBy(double dx, double dy);
Matrix turnedAt(double x, double y, double degrees);  // turned about the origin, then moved

// Common pieces.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips = 5,
                              double turn = -90);
Pen shadow(Shapes& s, double cx, double cy, double rx, double ry);
void eye(Shapes& s, double cx, double cy, double r, double lookX = 0, double lookY = 0);
void sparkle(Shapes& s, double cx, double cy, double r, const Color& c);
Shapes sparkle(double cx, double cy, double r, const Color& c);

}  // namespace bc::art::lvl
