#pragma once
// A game on headless services played from the keyboard or a controller through the
// shared controls, with shortcuts that only skip waiting.
#include <memory>
#include <string>
#include <string_view>

#include "app/common/game.h"
#include "app/common/screen.h"
#include "app/controls/controls.h"
#include "platform/headless_services.h"
#include "platform/stage.h"

namespace bc::controls {

class KeyboardPlayer {
public:
    explicit KeyboardPlayer(HeadlessOptions options = {});

    Stage& stage() { return game_->stage(); }
    HeadlessServices& host() { return *services_; }
    Controls& controls() { return controls_; }
    ClipRef at(std::string_view path) { return stage().find(path); }

    // A press, then the frame's update the window runs before it draws.
    void press(Input input);
    void tick(int n = 1);
    ScreenKind screen() { return screenShowing(stage()).kind; }
    // The focused button's instance name, "" when none is focused.
    std::string focused();

    // From the menu into level 1, by Enter.
    void startGame();
    // Lets the level run out with these points; returns once the next screen shows.
    void endLevel(int points);
    // From the menu to market 1 with this much money.
    void reachMarket(int money);
    // The path of the screen's clip, e.g. "AppRoot/Zaidimas/turgus1".
    std::string market() { return stage().pathOf(screenShowing(stage()).clip.id()); }

private:
    std::unique_ptr<HeadlessServices> services_;
    std::unique_ptr<Game> game_;
    Controls controls_;
};

}  // namespace bc::controls
