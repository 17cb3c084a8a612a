#include "art/register.h"

#include "art/parts.h"

namespace bc {

void registerArt(SymbolLibrary& library) {
    art::registerLevelArt(library);
    art::registerScreenArt(library);
}

}  // namespace bc
