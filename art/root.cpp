// The application root: the screen holder with its backdrop and the two sound buttons.
#include <utility>

#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

// Both sound buttons stand here, one over the other, clear of every screen's own buttons.
constexpr double kSoundX = 768;
constexpr double kSoundY = 32;
constexpr double kSoundR = 21;

void speaker(Shapes& out) {
    polygon(out, {{-12, -5}, {-6, -5}, {2, -12}, {2, 12}, {-6, 5}, {-12, 5}})
        .filled(kWhite)
        .stroked(kOutline, 1.5);
}

Shapes roundFace(const Color& light, const Color& dark) {
    Shapes out;
    circle(out, 0, 3, kSoundR + 1).filled(kShade);
    circle(out, 0, 0, kSoundR).vertical(-kSoundR, kSoundR, light, dark).stroked(kOutline, 3);
    ellipse(out, 0, -9, 13, 7).filled(kWhite, 0.3f);
    speaker(out);
    return out;
}

void addSoundOn(SymbolLibrary& library) {
    SymbolBuilder b("ijunkt", SymbolKind::Button);
    Shapes face = roundFace(mix(kBlue, kWhite, 0.35f), kBlueDark);
    path(face, {moveTo(6, -6), cubicTo(10, -3, 10, 3, 6, 6)}).stroked(kWhite, 2.5);
    path(face, {moveTo(9, -11), cubicTo(16, -5, 16, 5, 9, 11)}).stroked(kWhite, 2.5);
    add(b, std::move(face));
    addSymbol(library, b);
}

void addSoundOff(SymbolLibrary& library) {
    SymbolBuilder b("isjunkt", SymbolKind::Button);
    Shapes face = roundFace(mix(kMetal, kWhite, 0.2f), kMetalDark);
    line(face, {{6, -6}, {15, 6}}).stroked(kRed, 3.5);
    line(face, {{6, 6}, {15, -6}}).stroked(kRed, 3.5);
    add(b, std::move(face));
    addSymbol(library, b);
}

}  // namespace

void addRootArt(SymbolLibrary& library) {
    // Every screen covers the whole stage, so a backdrop behind them would only cost drawing.
    addSymbol(library, "Etapai");

    addSoundOn(library);
    addSoundOff(library);

    SymbolBuilder root("AppRoot");
    root.frames(5);
    place(root, {{"Etapai", "Etapai", 0},
                 {"menustart", "menustart", 1, 0, 0, 1, 1},
                 {"Zaidimas", "Zaidimas", 2, 0, 0, 4, 5},
                 {"isjunkt", "isjunkt", 3, kSoundX, kSoundY},
                 {"ijunkt", "ijunkt", 4, kSoundX, kSoundY}});
    addSymbol(library, root);
}

}  // namespace bc::art::screens
