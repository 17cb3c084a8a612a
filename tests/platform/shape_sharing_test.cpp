// The library keeps a shape drawn by several spans once: spans that draw the same share it
// (and what bounds and hit tests work out of it), and shapes that differ in any bit stay
// apart, so sharing can never change what a symbol draws.
#include <gtest/gtest.h>

#include "platform/symbol.h"

namespace bc {
namespace {

Shape star() {
    return Shape::path({moveTo(0, -10), lineTo(3, -3), cubicTo(10, 0, 5, 5, 0, 8), closePath()})
        .radial({1, 2}, 9, {{0, Color::rgb(0xffcc00)}, {1, Color::rgb(0xff6600, 0.5f)}})
        .stroked(Color::rgb(0x331100), 2);
}

TEST(ShapeSharing, ShapesThatDifferInAnyBitStayApart) {
    struct Case {
        const char* what;
        Shape other;
    };
    Shape base = star();
    std::vector<Case> cases;
    auto changed = [&](const char* what, auto edit) {
        Shape s = star();
        edit(s);
        cases.push_back({what, std::move(s)});
    };
    changed("kind", [](Shape& s) { s.kind = ShapeKind::Polygon; });
    changed("a signed zero", [](Shape& s) { s.x = -0.0; });
    changed("a radius", [](Shape& s) { s.radius = 1e-300; });
    changed("a point", [](Shape& s) { s.points.push_back({0, 0}); });
    changed("an op's unused point", [](Shape& s) { s.ops[0].p[2] = {0, 1}; });
    changed("an op", [](Shape& s) { s.ops.pop_back(); });
    changed("a stop's colour", [](Shape& s) { s.fill.geometry().stops[1].color.a = 0.5000001f; });
    changed("a stop", [](Shape& s) { s.fill.geometry().stops.push_back({1, {}}); });
    changed("the gradient's radius", [](Shape& s) { s.fill.geometry().r1 = 9.000000001; });
    changed("the stroke", [](Shape& s) { s.stroke.color.g = 0.1f; });
    changed("the stroke width", [](Shape& s) { s.strokeWidth = 2.5; });
    changed("no stroke", [](Shape& s) { s.stroke = Paint{}; });

    EXPECT_TRUE(identical(base, star()));
    EXPECT_EQ(shapeHash(base), shapeHash(star()));
    SymbolLibrary library;
    SymbolBuilder b("Many");
    b.shape(star());
    for (const Case& c : cases) {
        EXPECT_FALSE(identical(base, c.other)) << c.what;
        EXPECT_FALSE(identical(c.other, base)) << c.what;
        b.shape(c.other);
    }
    library.add(b.build());
    EXPECT_EQ(library.distinctShapes(), cases.size() + 1);
    const SymbolDef& def = *library.find("Many");
    ASSERT_EQ(def.shapes.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(identical(def.shapes[i + 1].shape, cases[i].other)) << cases[i].what;
}

TEST(ShapeSharing, SpansDrawingTheSameShapeShareOneAcrossSymbols) {
    SymbolLibrary library;
    SymbolBuilder a("A");
    a.frames(3);
    a.shape(1, 2, star());
    a.shape(Shape::rect(0, 0, 10, 10).filled(Color::rgb(0x00ff00)));
    a.shape(3, 3, star());
    library.add(a.build());
    SymbolBuilder b("B");
    b.shape(Shape::rect(0, 0, 10, 10).filled(Color::rgb(0x00ff00)));
    b.shape(star());
    library.add(b.build());

    EXPECT_EQ(library.distinctShapes(), 2u);
    const SymbolDef& da = *library.find("A");
    const SymbolDef& db = *library.find("B");
    EXPECT_EQ(&da.shapes[0].shape, &da.shapes[2].shape);
    EXPECT_EQ(&da.shapes[0].shape, &db.shapes[1].shape);
    EXPECT_EQ(&da.shapes[1].shape, &db.shapes[0].shape);
    // Each span keeps its own frames.
    EXPECT_EQ(da.shapes[0].last, 2);
    EXPECT_EQ(da.shapes[2].first, 3);
    EXPECT_EQ(da.shapesByFrame[2], (std::vector<int>{1, 2}));
    // What hit tests work out is shared with the shape.
    EXPECT_EQ(&da.shapes[2].geometry(), &db.shapes[1].geometry());
    EXPECT_TRUE(shapeContains(db.shapes[1].shape, db.shapes[1].geometry(), {1, 0}));
}

TEST(ShapeSharing, ASymbolReplacedOrCopiedKeepsItsShapes) {
    SymbolLibrary library;
    SymbolBuilder first("S");
    first.shape(star());
    library.add(first.build());
    SymbolDef copy = *library.find("S");
    SymbolBuilder second("S");
    second.shape(Shape::circle(0, 0, 5).filled(Color::rgb(0xff0000)));
    library.add(second.build());
    EXPECT_EQ(library.find("S")->shapes[0].shape.kind, ShapeKind::Ellipse);
    // A shape of the symbol replaced is still found again when added anew.
    SymbolBuilder third("T");
    third.shape(star());
    library.add(third.build());
    EXPECT_EQ(&library.find("T")->shapes[0].shape, &copy.shapes[0].shape);
    EXPECT_TRUE(identical(copy.shapes[0].shape, star()));
}

}  // namespace
}  // namespace bc
