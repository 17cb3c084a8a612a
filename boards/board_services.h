#pragma once
// What every result board asks of the host: the rating prompt and the more-games page.
#include "platform/stage.h"

namespace bc {

inline void showRatingPrompt(Stage& stage) {
    stage.services().rating.show("Rate This App", "Please rate my app if you like it!");
}

inline void openMoreGames(Stage& stage) {
    Services& services = stage.services();
    services.browser.open(services.settings.moreGamesUrl());
}

}  // namespace bc
