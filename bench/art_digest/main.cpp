// Prints every symbol of the art library, field by field with exact numbers, one block a
// symbol. Two builds' outputs compare the look they would draw: art rewritten for size or
// speed must print the same. Usage: birdclaw-art-digest > art.txt
#include <cstdio>
#include <string>

#include "art/register.h"
#include "platform/symbol.h"

namespace {

using bc::Color;
using bc::Paint;
using bc::Point;
using bc::Shape;
using bc::Transform;

// %a writes the value in hexadecimal floating point, so nothing is lost to decimal rounding and
// the smallest change in a number shows. Float fields widen to double exactly.
void num(double v) { std::printf(" %a", v); }
void point(Point p) { num(p.x), num(p.y); }
void color(Color c) { num(c.r), num(c.g), num(c.b), num(c.a); }
void str(const std::string& s) { std::printf(" \"%s\"", s.c_str()); }

void transform(const Transform& t) {
    num(t.x), num(t.y), num(t.rotation), num(t.scaleX), num(t.scaleY);
}

void paint(const char* what, const Paint& p) {
    std::printf("   %s %d", what, static_cast<int>(p.kind));
    // A paint of kind None ends after its kind, so values left in its other fields cannot show up
    // as a difference. The cast to void lets the printf stand in a return.
    if (p.kind == Paint::Kind::None) return void(std::printf("\n"));
    color(p.color), point(p.p0()), point(p.p1()), num(p.r0()), num(p.r1());
    for (const auto& s : p.stops()) num(s.offset), color(s.color);
    std::printf("\n");
}

void shape(const Shape& s) {
    std::printf("   kind %d", static_cast<int>(s.kind));
    // Every field is printed whatever the shape's kind, so a change in one that the kind does not
    // use shows up too.
    num(s.x), num(s.y), num(s.w), num(s.h), num(s.radius), num(s.strokeWidth);
    std::printf("\n   points");
    for (const auto& p : s.points) point(p);
    std::printf("\n   ops");
    for (const auto& op : s.ops) {
        std::printf(" %d", static_cast<int>(op.kind));
        for (const auto& p : op.p) point(p);
    }
    std::printf("\n");
    paint("fill", s.fill);
    paint("stroke", s.stroke);
}

void symbol(const bc::SymbolDef& d) {
    std::printf("symbol");
    str(d.name);
    std::printf(" kind %d frames %d loop %d %d\n", static_cast<int>(d.kind), d.totalFrames(),
                d.drawLoop.first, d.drawLoop.last);
    for (const auto& f : d.frames) {
        std::printf(" frame");
        str(f.label), str(f.sound), str(f.action.label);
        std::printf(" %d %d\n", static_cast<int>(f.action.kind), f.action.frame);
    }
    for (const auto& s : d.shapes) {
        std::printf(" shape %d %d\n", s.first, s.last);
        shape(s.shape);
    }
    for (const auto& c : d.children) {
        std::printf(" child");
        str(c.name), str(c.symbol);
        std::printf(" %d %d %d %d", c.depth, c.first, c.last, c.visible ? 1 : 0);
        transform(c.transform);
        // The word "to" appears only when a target is set, so a still placement prints differently
        // from a tween that ends where it starts.
        if (c.tweenTo) std::printf(" to"), transform(*c.tweenTo);
        std::printf("\n");
    }
    // Text is optional, and a symbol without it prints no text line at all, which keeps it
    // distinct from one whose text is empty.
    if (d.text) {
        const auto& t = *d.text;
        std::printf(" text");
        str(t.text);
        num(t.size), color(t.color);
        std::printf(" %d %d %d", static_cast<int>(t.align), t.bold ? 1 : 0,
                    static_cast<int>(t.face));
        num(t.box.x0), num(t.box.y0), num(t.box.x1), num(t.box.y1);
        color(t.outline), num(t.outlineWidth);
        std::printf("\n");
    }
    for (const auto& m : d.motions) {
        std::printf(" motion %d %d %d %d %d %d %d", static_cast<int>(m.clock),
                    static_cast<int>(m.wave), m.period, m.inStep ? 1 : 0, m.first, m.last,
                    m.countUp ? 1 : 0);
        point(m.pivot), num(m.dx), num(m.dy), num(m.turn), num(m.growX), num(m.growY), num(m.fade);
        std::printf("\n");
    }
}

}  // namespace

int main() {
    bc::SymbolLibrary library;
    bc::registerArt(library);
    // Each block takes its name from the definition, not from the library's key. Blocks follow the
    // order that all() yields, so two outputs line up only when both builds yield the same order.
    for (const auto& [name, def] : library.all()) symbol(def);
}
