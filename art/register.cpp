/*
 * Passes the library to each art registrar, either all at once or with the level parts queued
 * through later, in array order.
 */
#include "art/register.h"

#include "art/app_icon.h"
#include "art/parts.h"

namespace bc {

void registerArtLevelsLater(SymbolLibrary& library) {
    art::registerScreenArt(library);
    art::registerAppIcon(library);
    for (auto part : art::kLevelArtParts) library.later(part);
}

void registerArt(SymbolLibrary& library) {
    art::registerLevelArt(library);
    art::registerScreenArt(library);
    art::registerAppIcon(library);
}

}  // namespace bc
