#pragma once
// Drawing helpers shared by the menu, root, campaign, market and victory art: placements,
// text fields and the house look of buttons, panels and clouds.
#include <string>
#include <vector>

#include "art/palette.h"

namespace bc::art::screens {

Transform at(double x, double y, double scale = 1.0, double rotation = 0.0);

Placement placed(std::string name, std::string symbol, int depth, Transform t, int first = 1,
                 int last = 0);
Placement tweened(std::string name, std::string symbol, int depth, Transform from, Transform to,
                  int first, int last);

Color withAlpha(Color c, float alpha);
Color mix(Color a, Color b, float t);

// Adds a text symbol; the instance placed on the owner takes the symbol's name.
void addText(SymbolLibrary& library, const std::string& symbol, TextStyle style);
void placeText(SymbolLibrary& library, SymbolBuilder& owner, const std::string& symbol, int depth,
               TextStyle style, int first = 1, int last = 0);

// A board's points counting up from 0 over its frames first..last (drawn only: the field
// holds the true number throughout).
DrawMotion countUp(int first, int last);

using Shapes = std::vector<Shape>;
void add(SymbolBuilder& b, const Shapes& shapes, int first = 1, int last = 0);
void append(Shapes& to, const Shapes& more);
Shapes moved(Shapes shapes, double dx, double dy);

// A glossy pill: drop shadow, gradient face, dark outline, light gloss on the upper half.
Shapes pill(Box box, Color light, Color dark, double radius);
// A cream card with a wooden edge and a soft shadow.
Shapes panel(Box box, double radius, Color face = kPanel, Color edge = kPanelEdge);
// Overlapping puffs outlined as one shape: every outline first, every fill on top.
struct Puff {
    double x, y, r;
};
Shapes cloud(const std::vector<Puff>& puffs, Color fill, Color outline, double outlineWidth);
Shapes star(double cx, double cy, double outer, double inner, Color fill);
// A small round bird sitting or flying; s = 1 is about 44 px wide.
Shapes bird(double cx, double cy, double s, Color body, Color dark, bool facingRight = true);
Shapes coin(double cx, double cy, double r);

// A button: its face is drawn around the origin inside box, its label is a text child.
void addButton(SymbolLibrary& library, const std::string& name, const std::string& label, Box box,
               Color light, Color dark, double textSize);

}  // namespace bc::art::screens
