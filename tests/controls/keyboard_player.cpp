/*
 * Plays a game inside a test by pressing inputs and stepping the stage by hand. Each press and
 * each tick ends by updating the controls, so the focus is read after it has caught up with the
 * screen. The longer shortcuts are built from these two steps.
 */
#include "tests/controls/keyboard_player.h"

#include <gtest/gtest.h>

#include "campaign/points_text.h"

namespace bc::controls {

KeyboardPlayer::KeyboardPlayer(HeadlessOptions options)
    : services_(std::make_unique<HeadlessServices>(std::move(options))),
      game_(std::make_unique<Game>(services_->services())),
      controls_(game_->stage()) {
    tick();
}

void KeyboardPlayer::press(Input input) {
    controls_.press(input);
    controls_.update();
}

void KeyboardPlayer::tick(int n) {
    for (int i = 0; i < n; ++i) {
        stage().tick();
        controls_.update();
    }
}

std::string KeyboardPlayer::focused() {
    const Clip* c = stage().get(controls_.focused());
    return c ? c->name : "";
}

void KeyboardPlayer::startGame() {
    press(Input::Enter);
    tick();
    ASSERT_EQ(screen(), ScreenKind::Level);
}

void KeyboardPlayer::endLevel(int points) {
    ClipRef level = levelOnScreen(stage());
    ASSERT_TRUE(level);
    level.child("Score").setText(pointsText(points));
    // The bound keeps a level that never ends from hanging the test; the caller's check of the
    // screen fails instead.
    for (int i = 0; i < 1600 && screen() == ScreenKind::Level; ++i) tick();
    // The level-complete clip runs on into the market.
    for (int i = 0; i < 200 && screen() == ScreenKind::LevelComplete; ++i) tick();
}

void KeyboardPlayer::reachMarket(int money) {
    startGame();
    endLevel(money);
    ASSERT_EQ(screen(), ScreenKind::Market);
}

}  // namespace bc::controls
