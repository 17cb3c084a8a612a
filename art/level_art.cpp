/*
 * Fills a symbol library with the level art by running a table of six part functions in order.
 */
#include "art/level_parts.h"
#include "art/parts.h"

namespace bc::art {

const std::array<SymbolLibrary::Registration, 6> kLevelArtParts{
    lvl::addClawArt, lvl::addItemArt,       lvl::addBackgroundArt,
    lvl::addHudArt,  lvl::addLevelBoardArt, lvl::addLevelScreens,
};

void registerLevelArt(SymbolLibrary& library) {
    for (auto part : kLevelArtParts) part(library);
}

}  // namespace bc::art
