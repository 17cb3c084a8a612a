#pragma once
// A keyboard focus over the buttons a pointer could click now: every clip that listens
// to clicks, is shown, and is the clip a pointer at its centre would reach (so a button
// under a board or under its twin does not count). It moves by direction or in reading
// order, and presses its button as a click does. While it shows, a button that reacts to
// the pointer passing over it (a market good) is told the focus is over it.
#include <functional>
#include <optional>
#include <vector>

#include "platform/clip.h"
#include "platform/clip_id.h"
#include "platform/geometry.h"

namespace bc {
class Stage;
}

namespace bc::controls {

enum class Direction { Up, Down, Left, Right };

class ButtonFocus {
public:
    explicit ButtonFocus(Stage& stage) : stage_(stage) {}

    // The buttons the focus can take now, in reading order (top to bottom, then left to
    // right).
    std::vector<ClipId> buttons() const;

    ClipId focused() const { return focused_; }
    // Focuses the first of these instance names that is a button now, else the first
    // button; nothing when there is none.
    void focusFirst(const std::vector<const char*>& preferred);
    // The nearest button that way; the focus stays when there is none.
    void move(Direction d);
    // Reading order, wrapping at the ends.
    void step(int by);
    // Clicks the focused button; false when there is none.
    bool press();

    // Keeps the focus on a button: when its button has gone or is covered, it moves to
    // whatever button now stands in its place, else to the nearest one.
    void refresh();
    void clear();

    // The ring is shown or hidden; hidden, no button is told the focus is over it.
    void setShown(bool shown);
    bool shown() const { return shown_; }
    // The focused button's box on the stage, while the ring shows.
    std::optional<Box> ring() const;

    // Told of every event the focus sends a button, before it is sent.
    std::function<void(ClipId target, PointerEvent kind)> onDispatch;

private:
    bool isButton(ClipId id) const;
    std::optional<Point> centreOf(ClipId id) const;
    void focus(ClipId id);
    void hover(ClipId id);
    void send(ClipId target, PointerEvent kind);

    Stage& stage_;
    ClipId focused_;
    ClipId hovered_;  // the button told the focus is over it
    Point lastCentre_;
    bool shown_ = true;
};

}  // namespace bc::controls
