#pragma once
// PNG files of the display, for the headless driver's `shot` and for screenshots.
#include <string>

#include "render/draw_list.h"

namespace bc {

class Stage;

// Writes the display as it stands to a PNG of the stage's size. False when it cannot.
bool writePng(const Stage& stage, const std::string& file);
// Writes a draw list (the display with anything drawn over it) the same way.
bool writePng(const DrawList& list, const std::string& file);

}  // namespace bc
