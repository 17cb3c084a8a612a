#pragma once
// The pieces of the level art, one per file; registerLevelArt adds them all.
#include "platform/symbol.h"

namespace bc::art::lvl {

void addClawArt(SymbolLibrary& library);        // Gaudytojas and its parts, the scissors
void addItemArt(SymbolLibrary& library);        // the eight items, their bodies, TusciaVista
void addBackgroundArt(SymbolLibrary& library);  // Fonas, Dangus2..12, Riba
void addHudArt(SymbolLibrary& library);         // texts, scissors counter, buttons, cues
void addLevelBoardArt(SymbolLibrary& library);  // goal banner, level complete, game over
void addLevelScreens(SymbolLibrary& library);   // Levelis1..12 from their layouts

}  // namespace bc::art::lvl
