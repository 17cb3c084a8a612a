#pragma once
// Which screen the display tree shows, read from the clips the art names: front ends
// choose their music and their keyboard focus by it.
#include "platform/clip_ref.h"

namespace bc {

class Stage;

enum class ScreenKind {
    None,           // before the first frame, or between screens
    Menu,           // the main menu
    Level,          // a level in play, its goal banner included
    LevelComplete,  // the level-complete clip over a won level
    GameOver,       // the game-over board, or the final board of the last level
    Market,
    Victory,
};

struct Screen {
    ScreenKind kind = ScreenKind::None;
    int number = 0;  // the level (Level, LevelComplete, GameOver) or market; else 0
    ClipRef clip;    // the menu, level, market or victory board clip
};

Screen screenShowing(Stage& stage);

// The level the campaign shows now, whatever is over it; nothing on other screens.
ClipRef levelOnScreen(Stage& stage);

}  // namespace bc
