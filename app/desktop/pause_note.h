#pragma once
// The note shown while the window is minimised or has lost the focus.
#include "app/desktop/overlay.h"
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc::desktop {

class PauseNote : public Overlay {
public:
    // `hint` says how to come back: a click in the window, a tap on a phone.
    explicit PauseNote(const char* hint = "Click the window to play on");
    void setShown(bool shown) { shown_ = shown; }
    bool shown() const override { return shown_; }
    bool pausesGame() const override { return true; }
    void draw(DrawList& out) const override;

private:
    bool shown_ = false;
    Shape veil_;
    Shape panel_;
    TextStyle title_;
    TextStyle hint_;
};

}  // namespace bc::desktop
