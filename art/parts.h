#pragma once
#include "platform/symbol.h"

namespace bc::art {

void registerLevelArt(SymbolLibrary& library);   // levels, claw, items, HUD, level boards
void registerScreenArt(SymbolLibrary& library);  // root, menu, campaign, markets, victory

}  // namespace bc::art
