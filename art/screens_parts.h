#pragma once
// The pieces of the screen art, one per file; registerScreenArt adds them all.
#include "platform/symbol.h"

namespace bc::art::screens {

void addRootArt(SymbolLibrary& library);      // AppRoot, Etapai, the sound buttons
void addMenuArt(SymbolLibrary& library);      // menustart and its buttons
void addTutorialArt(SymbolLibrary& library);  // totorial
void addCampaignArt(SymbolLibrary& library);  // Zaidimas, its level label
void addMarketArt(SymbolLibrary& library);    // turgus1..11
void addGoodsArt(SymbolLibrary& library);     // the five goods and their price tags
void addCloudArt(SymbolLibrary& library);     // debesis, GoldSound
void addVictoryArt(SymbolLibrary& library);   // pergale and its panel

}  // namespace bc::art::screens
