#include "art/register.h"

#include "art/app_icon.h"
#include "art/parts.h"

namespace bc {

void registerArt(SymbolLibrary& library) {
    art::registerLevelArt(library);
    art::registerScreenArt(library);
    art::registerAppIcon(library);
}

}  // namespace bc
