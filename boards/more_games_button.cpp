/*
 * On frame 1, makes a click on the button_3 child open the page at the settings' moreGamesUrl.
 */
#include "boards/more_games_button.h"

#include "boards/board_services.h"
#include "platform/clip_ref.h"

namespace bc {

void MoreGamesButton::frameScript(int frame) {
    if (frame != 1) return;
    stage().onPointer(self().child("button_3").id(), PointerEvent::Click, id(), "moreGames",
                      [this] { openMoreGames(stage()); });
}

}  // namespace bc
