#pragma once
#include "platform/symbol.h"

namespace bc {

// Adds everything this folder defines.
void registerArt(SymbolLibrary& library);
// The same, with the levels' art (three quarters of the work) left for the library to add
// when a symbol is first missed or more is asked for (SymbolLibrary::later), so that a
// front end can show the menu first.
void registerArtLevelsLater(SymbolLibrary& library);

}  // namespace bc
