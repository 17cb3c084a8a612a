#include "art/app_icon.h"

#include <utility>

#include "art/level_draw.h"

namespace bc::art {

void registerAppIcon(SymbolLibrary& library) {
    using namespace lvl;
    const double s = kAppIconSize;
    SymbolBuilder b("AppIcon");
    Shapes face;
    roundRect(face, 8, 8, s - 16, s - 16, 52)
        .radial({s * 0.35, s * 0.25}, s * 0.9, {{0, lighter(kSky, 0.3f)}, {1, kSkyDeep}})
        .stroked(kOutline, 8);
    ink(ellipse(face, s / 2, s - 30, 92, 22), kGrass, 0);
    add(b, std::move(face));
    // The big prize bird caught in the tongs, hanging from the rope, in front of the jaws.
    place(b, "rope", "Virve", 1, at(s / 2, 10, 0, 3, 0.62));
    place(b, "bird", "VistaPriesas2", 3, at(s / 2 - 46, 166, 0, 1.75, 1.75));
    place(b, "tongs", "Znyples", 2, at(s / 2, 68, 0, 3.3, 3.3));
    addSymbol(library, b);
}

}  // namespace bc::art
