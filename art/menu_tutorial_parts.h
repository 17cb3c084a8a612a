#pragma once
// The pieces of the how-to-play animation and where its scene stands, in the animation's
// own coordinates (a 340 x 270 panel).
#include "art/screens_kit.h"

namespace bc::art::screens {
namespace tutorial {

inline constexpr Point kPivot{170, 64};
inline constexpr Point kBird{236, 176};
inline constexpr double kRest = 36;
inline constexpr double kSceneX = 16, kSceneY = 30, kSceneW = 308, kSceneH = 190;
inline constexpr Point kFire{296, 204};
inline constexpr Point kFlask{170, 124};

}  // namespace tutorial

// The rope, tongs, bird, machine, fire button, hand and the market scene with its flask.
void addTutorialParts(SymbolLibrary& library);
// The sky, grass and bystanders of the scene window.
Shapes tutorialScene();

}  // namespace bc::art::screens
