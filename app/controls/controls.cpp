#include "app/controls/controls.h"

#include "platform/stage.h"

namespace bc::controls {

namespace {

// The button a screen's focus starts on: Continue in a market, Again on a board.
const std::vector<const char*> kFirstChoice = {"button_2", "Again"};

bool hasButtonFocus(ScreenKind kind) {
    return kind == ScreenKind::Market || kind == ScreenKind::GameOver ||
           kind == ScreenKind::Victory;
}

std::optional<Direction> directionOf(Input input) {
    switch (input) {
        case Input::Up:
            return Direction::Up;
        case Input::Down:
            return Direction::Down;
        case Input::Left:
            return Direction::Left;
        case Input::Right:
            return Direction::Right;
        default:
            return std::nullopt;
    }
}

bool isFirstChoice(const Stage& stage, ClipId id) {
    const Clip* c = stage.get(id);
    for (const char* name : kFirstChoice)
        if (c && c->name == name) return true;
    return false;
}

}  // namespace

bool Controls::focusing() const { return keyboard_ && hasButtonFocus(screen_.kind); }

void Controls::observe(Observer observer) {
    onKey_ = std::move(observer.key);
    focus_.onDispatch = std::move(observer.pointer);
}

void Controls::key(Key k) {
    const KeyEvent event{k, 0};
    if (onKey_) onKey_(event);
    stage_.keyDown(event);
}

// A new screen starts with its first choice focused, taken as soon as it can be clicked
// (a board's buttons arrive as it animates in) unless the player moved on first; the focus
// then keeps to a button.
void Controls::follow() {
    Screen now = screenShowing(stage_);
    if (now.kind != screen_.kind || now.clip.id() != screen_.clip.id()) {
        focus_.clear();
        moved_ = false;
    }
    screen_ = now;
    focus_.setShown(focusing());
    if (!hasButtonFocus(screen_.kind)) return;
    if (!moved_ && !isFirstChoice(stage_, focus_.focused()))
        focus_.focusFirst(kFirstChoice);
    else
        focus_.refresh();
}

void Controls::update() { follow(); }

void Controls::pointerUsed() {
    if (!keyboard_) return;
    keyboard_ = false;
    focus_.setShown(false);
}

void Controls::pressFocus(Input input) {
    // The first key after the pointer only shows where the focus is.
    if (!keyboard_) {
        keyboard_ = true;
        follow();
        return;
    }
    std::optional<Direction> d = directionOf(input);
    if (d || input == Input::Next || input == Input::Previous) moved_ = true;
    if (d) return focus_.move(*d);
    if (input == Input::Next) return focus_.step(1);
    if (input == Input::Previous) return focus_.step(-1);
    if (input == Input::Enter || input == Input::Confirm) focus_.press();
}

void Controls::press(Input input) {
    follow();
    if (input == Input::Back) return key(Key::Back);
    if (hasButtonFocus(screen_.kind)) {
        pressFocus(input);
        follow();
        return;
    }
    keyboard_ = true;
    switch (input) {
        case Input::Up:
            return key(Key::Up);
        case Input::Down:
            return key(Key::Down);
        case Input::Left:
            return key(Key::Left);
        case Input::Right:
            return key(Key::Right);
        case Input::Enter:
            return key(Key::Enter);
        case Input::Confirm:
            return key(screen_.kind == ScreenKind::Menu ? Key::Enter : Key::Down);
        case Input::Cancel:
            if (screen_.kind != ScreenKind::Menu) key(Key::Up);
            return;
        default:
            return;
    }
}

}  // namespace bc::controls
