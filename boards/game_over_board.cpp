#include "boards/game_over_board.h"

#include "boards/board_services.h"
#include "platform/clip_ref.h"

namespace bc {

void GameOverBoard::frameScript(int frame) {
    if (frame == 1 || frame == kLastFrame) {
        self().stop();
    } else if (frame == kEntryFrame) {
        showRatingPrompt(stage());
        // Copied as text: the level's points field is the final word on the points.
        const std::string points = self().parent().child("Score").text();
        self().path("asd/taska").setText(points);
        if (ownPoints_) self().child("taska").setText(points);
    }
}

}  // namespace bc
