#pragma once
// The application's icon as a symbol, `AppIcon`: the tongs holding a caught bird on the
// sky, in a 256×256 box at the origin. The game never places it; the icon maker and the
// window's title bar draw it from the game's own library.
#include "platform/symbol.h"

namespace bc::art {

inline constexpr double kAppIconSize = 256;

// Adds `AppIcon` (registerArt does); it places symbols of the level art.
void registerAppIcon(SymbolLibrary& library);

}  // namespace bc::art
