#pragma once
// The application's icon drawn by the game's renderer from its own art (the `AppIcon`
// symbol of a library that registerArt filled): as pixels at any size (PNG files, the
// window's title bar) or as an SVG file.
#include <cairo.h>

#include <string>

#include "platform/symbol.h"

namespace bc {

// A new ARGB32 (premultiplied) surface of size×size with the icon; the caller destroys it.
// nullptr when cairo has no memory.
cairo_surface_t* drawAppIcon(const SymbolLibrary& art, int size);

bool writeAppIconPng(const SymbolLibrary& art, int size, const std::string& file);
bool writeAppIconSvg(const SymbolLibrary& art, const std::string& file);

}  // namespace bc
