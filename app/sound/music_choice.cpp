#include "app/sound/music_choice.h"

namespace bc::sound {

Music levelMusic(int level) {
    switch (level) {
        case 6:
        case 7:
            return Music::Evening;  // the lake at evening, sunset in the woods
        case 8:
        case 9:
            return Music::Night;  // dusk, the lantern night
        case 12:
            return Music::Dawn;  // the festival at dawn
        default:
            return Music::Day;
    }
}

Music musicFor(const Screen& screen) {
    switch (screen.kind) {
        case ScreenKind::Menu:
        case ScreenKind::Victory:
            return Music::Menu;
        case ScreenKind::Level:
        case ScreenKind::LevelComplete:
            return levelMusic(screen.number);
        case ScreenKind::Market:
            return Music::Market;
        case ScreenKind::GameOver:
        case ScreenKind::None:
            return Music::None;
    }
    return Music::None;
}

Music musicFor(Stage& stage) { return musicFor(screenShowing(stage)); }

}  // namespace bc::sound
