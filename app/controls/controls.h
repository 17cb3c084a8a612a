#pragma once
// Keys and controller buttons to the game, by the screen that shows: in a level Confirm
// fires and Cancel cuts as Down and Up do; in a market and on the boards a visible focus
// moves over the buttons and Enter or Confirm presses the focused one; on the menu Enter
// (and Confirm) starts a game at once. The pointer hides the focus until the next key.
// Every front end routes its input through one of these.
#include <functional>
#include <optional>

#include "app/common/screen.h"
#include "app/controls/button_focus.h"
#include "app/controls/input.h"
#include "platform/clip.h"

namespace bc::controls {

class Controls {
public:
    explicit Controls(Stage& stage) : stage_(stage), focus_(stage) {}

    // Told of everything the controls hand the game, before it reaches it (a recording of
    // the session writes these down): keys, and the clicks, overs and outs of the focus.
    struct Observer {
        std::function<void(const KeyEvent&)> key;
        std::function<void(ClipId target, PointerEvent kind)> pointer;
    };
    void observe(Observer observer);

    // One key or controller press, between ticks.
    void press(Input input);
    // The mouse moved or a finger touched: the focus hides until the next key.
    void pointerUsed();
    // Once a frame, after the ticks: the focus follows the screen and its buttons.
    void update();

    // The screen the focus belongs to, as of the last press or update.
    ScreenKind screen() const { return screen_.kind; }
    ClipId focused() const { return focus_.shown() ? focus_.focused() : ClipId{}; }
    // Where to draw the focus ring, in stage coordinates; nothing while none shows.
    std::optional<Box> ring() const { return focusing() ? focus_.ring() : std::nullopt; }

private:
    bool focusing() const;
    void follow();
    void pressFocus(Input input);
    void key(Key k);

    Stage& stage_;
    ButtonFocus focus_;
    Screen screen_;
    bool keyboard_ = true;  // the last input came from keys or a controller
    bool moved_ = false;    // the player moved the focus on this screen
    std::function<void(const KeyEvent&)> onKey_;
};

}  // namespace bc::controls
