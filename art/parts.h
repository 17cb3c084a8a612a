#pragma once
#include <array>

#include "platform/symbol.h"

namespace bc::art {

void registerLevelArt(SymbolLibrary& library);  // levels, claw, items, HUD, level boards
extern const std::array<SymbolLibrary::Registration, 6> kLevelArtParts;  // the same, a part each
void registerScreenArt(SymbolLibrary& library);  // root, menu, campaign, markets, victory

}  // namespace bc::art
