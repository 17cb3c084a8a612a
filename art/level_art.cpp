#include "art/level_parts.h"
#include "art/parts.h"

namespace bc::art {

void registerLevelArt(SymbolLibrary& library) {
    lvl::addClawArt(library);
    lvl::addItemArt(library);
    lvl::addBackgroundArt(library);
    lvl::addHudArt(library);
    lvl::addLevelBoardArt(library);
    lvl::addLevelScreens(library);
}

}  // namespace bc::art
