#pragma once
// The application's icon drawn by the game's renderer from its own art: as pixels at any
// size (PNG files, the window's title bar) or as an SVG file.
#include <cairo.h>

#include <string>

namespace bc {

// A new ARGB32 (premultiplied) surface of size×size with the icon; the caller destroys it.
// nullptr when cairo has no memory.
cairo_surface_t* drawAppIcon(int size);

bool writeAppIconPng(int size, const std::string& file);
bool writeAppIconSvg(const std::string& file);

}  // namespace bc
