#pragma once
// Drawing helpers shared by the menu, root, campaign, market and victory art: placements,
// text fields and the house look of buttons, panels and clouds.
//
// The art runs once at start, and in the browser build its code is downloaded with the page,
// so the helpers are shaped for short call sites: names as plain C strings, colours and
// transforms by reference, shapes appended in place and texts described by a plain struct.
// Each line of art then compiles to a call or two, with no string, shape or text style built,
// copied and destroyed around it.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "art/palette.h"

namespace bc::art::screens {

// (Overloads rather than default arguments: a default is passed by every call.)
Transform at(double x, double y);
Transform at(double x, double y, double scale, double rotation = 0.0);

Placement placed(std::string_view name, std::string_view symbol, int depth, Transform t,
                 int first = 1, int last = 0);
Placement tweened(std::string_view name, std::string_view symbol, int depth, Transform from,
                  Transform to, int first, int last);
// The same for literal names (the views are then made inside, not at every call).
Placement placed(const char* name, const char* symbol, int depth, const Transform& t, int first = 1,
                 int last = 0);
Placement tweened(const char* name, const char* symbol, int depth, const Transform& from,
                  const Transform& to, int first, int last);

// owner.place(placed(...)) and owner.place(tweened(...)); without a transform, at the origin on
// every frame.
void place(SymbolBuilder& owner, const char* name, const char* symbol, int depth);
void place(SymbolBuilder& owner, const char* name, const char* symbol, int depth,
           const Transform& t, int first = 1, int last = 0);
void tween(SymbolBuilder& owner, const char* name, const char* symbol, int depth,
           const Transform& from, const Transform& to, int first, int last);

// A table of plain placements, each at (x, y) unturned and unscaled.
struct Put {
    const char* name;
    const char* symbol;
    int depth;
    double x = 0, y = 0;
    int first = 1, last = 0;
};
void place(SymbolBuilder& owner, std::initializer_list<Put> puts);

Color withAlpha(const Color& c, float alpha);
Color mix(const Color& a, const Color& b, float t);

// A text in the house look (textStyle's arguments).
struct Words {
    Words(const char* text, double size, const Color& color, TextAlign align, const Box& box,
          bool outlined = true)
        : text(text), size(size), color(color), align(align), box(box), outlined(outlined) {}
    const char* text;
    double size;
    const Color& color;
    TextAlign align;
    Box box;
    bool outlined;
};

// Adds a text symbol; the instance placed on the owner takes the symbol's name.
void addText(SymbolLibrary& library, std::string_view symbol, TextStyle style);
void addText(SymbolLibrary& library, const char* symbol, TextStyle style);
void addText(SymbolLibrary& library, const char* symbol, const Words& words);
void placeText(SymbolLibrary& library, SymbolBuilder& owner, const char* symbol, int depth,
               const Words& words, int first = 1, int last = 0);

// A board's points counting up from 0 over its frames first..last (drawn only: the field
// holds the true number throughout).
DrawMotion countUp(int first, int last);

using Shapes = std::vector<Shape>;
void add(SymbolBuilder& b, const Shapes& shapes, int first = 1, int last = 0);
void add(SymbolBuilder& b, Shapes&& shapes, int first = 1, int last = 0);
void append(Shapes& to, const Shapes& more);
void append(Shapes& to, Shapes&& more);
Shapes moved(Shapes shapes, double dx, double dy);

// The two sides of a mirrored drawing, to loop over: for (double side : kSides). A constant
// table, where a braced list would be built in memory at each loop.
inline constexpr double kSides[] = {-1.0, 1.0};

// Paints a shape the way Shape's own painters do; returned by the shape helpers below.
struct Pen {
    Shape* shape;
    operator Shape&() const { return *shape; }  // for helpers that take the shape itself
    Pen filled(const Color& c) const;
    Pen stroked(const Color& c, double width) const;
    // The colour at another alpha: filled(kWhite, 0.3f) is filled(withAlpha(kWhite, 0.3f)).
    Pen filled(const Color& c, float alpha) const;
    Pen stroked(const Color& c, float alpha, double width) const;
    Pen linear(const Point& from, const Point& to, std::initializer_list<GradientStop> stops) const;
    Pen linear(const Point& from, const Point& to, const std::vector<GradientStop>& stops) const;
    Pen radial(const Point& centre, double radius, std::initializer_list<GradientStop> stops) const;
    // The house gradient: linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}}).
    Pen vertical(double y0, double y1, const Color& top, const Color& bottom) const;
};

// Shapes appended to `out`, returned for their paint: circle(out, x, y, r).filled(kGold).
Pen ellipse(Shapes& out, double cx, double cy, double rx, double ry);
Pen circle(Shapes& out, double cx, double cy, double r);
Pen rect(Shapes& out, double x, double y, double w, double h);
Pen roundRect(Shapes& out, double x, double y, double w, double h, double r);
Pen polygon(Shapes& out, std::initializer_list<Point> pts);
Pen polygon(Shapes& out, std::vector<Point> pts);
Pen line(Shapes& out, std::initializer_list<Point> pts);
Pen path(Shapes& out, std::initializer_list<PathOp> ops);
Pen path(Shapes& out, std::vector<PathOp> ops);

// Adds the builder's symbol to the library; the builder is spent. (One call in place of a
// definition handed over, added and destroyed at each symbol.)
void addSymbol(SymbolLibrary& library, SymbolBuilder& b);
// A clip symbol that draws nothing.
void addSymbol(SymbolLibrary& library, const char* symbol);

// A clip symbol that only draws `shapes`.
void addDrawing(SymbolLibrary& library, const char* symbol, Shapes&& shapes);

// A glossy pill: drop shadow, gradient face, dark outline, light gloss on the upper half.
Shapes pill(const Box& box, const Color& light, const Color& dark, double radius);
// A cream card with a wooden edge and a soft shadow.
Shapes panel(const Box& box, double radius, const Color& face = kPanel,
             const Color& edge = kPanelEdge);
// Overlapping puffs outlined as one shape: every outline first, every fill on top.
struct Puff {
    double x, y, r;
};
Shapes cloud(std::span<const Puff> puffs, const Color& fill, const Color& outline,
             double outlineWidth);
Shapes cloud(std::initializer_list<Puff> puffs, const Color& fill, const Color& outline,
             double outlineWidth);
Shapes star(double cx, double cy, double outer, double inner, const Color& fill);
// A small round bird sitting or flying; s = 1 is about 44 px wide.
Shapes bird(double cx, double cy, double s, const Color& body, const Color& dark,
            bool facingRight = true);
Shapes coin(double cx, double cy, double r);

// A button: its face is drawn around the origin inside box, its label is a text child.
void addButton(SymbolLibrary& library, const char* name, const char* label, const Box& box,
               const Color& light, const Color& dark, double textSize);

}  // namespace bc::art::screens
