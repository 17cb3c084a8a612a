/*
 * Passes one symbol library through the eight screen art functions in a fixed order, so their
 * symbols gather in one place.
 */
#include "art/parts.h"
#include "art/screens_parts.h"

namespace bc::art {

void registerScreenArt(SymbolLibrary& library) {
    screens::addRootArt(library);
    screens::addMenuArt(library);
    screens::addTutorialArt(library);
    screens::addCampaignArt(library);
    screens::addMarketArt(library);
    screens::addGoodsArt(library);
    screens::addCloudArt(library);
    screens::addVictoryArt(library);
}

}  // namespace bc::art
