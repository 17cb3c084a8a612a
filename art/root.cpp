// The application root: the screen holder with its backdrop and the two sound buttons.
#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Both sound buttons stand here, one over the other, clear of every screen's own buttons.
constexpr double kSoundX = 768;
constexpr double kSoundY = 32;
constexpr double kSoundR = 21;

Shapes speaker() {
    Shapes out;
    out.push_back(Shape::polygon({{-12, -5}, {-6, -5}, {2, -12}, {2, 12}, {-6, 5}, {-12, 5}})
                      .filled(kWhite)
                      .stroked(kOutline, 1.5));
    return out;
}

Shapes roundFace(Color light, Color dark) {
    Shapes out;
    out.push_back(Shape::circle(0, 3, kSoundR + 1).filled(kShade));
    out.push_back(Shape::circle(0, 0, kSoundR)
                      .linear({0, -kSoundR}, {0, kSoundR}, {{0, light}, {1, dark}})
                      .stroked(kOutline, 3));
    out.push_back(Shape::ellipse(0, -9, 13, 7).filled(withAlpha(kWhite, 0.3f)));
    return out;
}

void addSoundOn(SymbolLibrary& library) {
    SymbolBuilder b("ijunkt", SymbolKind::Button);
    add(b, roundFace(mix(kBlue, kWhite, 0.35f), kBlueDark));
    add(b, speaker());
    b.shape(Shape::path({moveTo(6, -6), cubicTo(10, -3, 10, 3, 6, 6)}).stroked(kWhite, 2.5));
    b.shape(Shape::path({moveTo(9, -11), cubicTo(16, -5, 16, 5, 9, 11)}).stroked(kWhite, 2.5));
    library.add(b.build());
}

void addSoundOff(SymbolLibrary& library) {
    SymbolBuilder b("isjunkt", SymbolKind::Button);
    add(b, roundFace(mix(kMetal, kWhite, 0.2f), kMetalDark));
    add(b, speaker());
    b.shape(Shape::line({{6, -6}, {15, 6}}).stroked(kRed, 3.5));
    b.shape(Shape::line({{6, 6}, {15, -6}}).stroked(kRed, 3.5));
    library.add(b.build());
}

}  // namespace

void addRootArt(SymbolLibrary& library) {
    // Every screen covers the whole stage, so a backdrop behind them would only cost drawing.
    library.add(SymbolBuilder("Etapai").build());

    addSoundOn(library);
    addSoundOff(library);

    SymbolBuilder root("AppRoot");
    root.frames(5);
    root.place(placed("Etapai", "Etapai", 0, at(0, 0)));
    root.place(placed("menustart", "menustart", 1, at(0, 0), 1, 1));
    root.place(placed("Zaidimas", "Zaidimas", 2, at(0, 0), 4, 5));
    root.place(placed("isjunkt", "isjunkt", 3, at(kSoundX, kSoundY)));
    root.place(placed("ijunkt", "ijunkt", 4, at(kSoundX, kSoundY)));
    library.add(root.build());
}

}  // namespace bc::art::screens
