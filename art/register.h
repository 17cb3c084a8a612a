#pragma once
#include "platform/symbol.h"

namespace bc {

// Adds everything this folder defines.
void registerArt(SymbolLibrary& library);

}  // namespace bc
