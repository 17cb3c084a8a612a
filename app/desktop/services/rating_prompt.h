#pragma once
// The desktop's rating prompt: a modal dialog over the window with the texts the game
// gives and two buttons. The game goes on beneath it; the pointer and the keys are taken.
#include <optional>
#include <string>

#include "app/controls/input.h"
#include "app/desktop/services/overlay_model.h"
#include "app/desktop/services/overlay_pointer.h"
#include "platform/services.h"

namespace bc::desktop {

class RatingPrompt : public RatingService, public OverlayPointer {
public:
    // The app's store page is opened through `browser`.
    explicit RatingPrompt(Browser& browser);

    void init(const std::string& appId, const std::string& title,
              const std::string& message) override;
    // Opens the dialog (or retitles the one open); empty texts fall back to init's.
    void show(const std::string& title, const std::string& message) override;

    // While the dialog is open it takes every pointer event (OverlayPointer).
    bool takesPointer() const { return dialog_.visible; }
    // And every key: the arrows and Tab move a focus between its buttons (it starts on
    // "Not now", so a key meant for the game beneath opens nothing), Enter or Space presses
    // the focused one, Back answers "Not now". True when the dialog took the key.
    bool keyDown(controls::Input input);
    // The focused button while a key was the last thing used; nothing otherwise.
    std::optional<Rect> keyFocus() const;

    const RatingDialogModel& dialog() const { return dialog_; }
    // The dialog, with a ring around the button a key has focused.
    OverlayDrawing drawing() const;
    const std::string& appId() const { return appId_; }
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The app's store page; empty while the app id is.
    std::string storeUrl() const;

private:
    bool overlayShown() const override { return dialog_.visible; }
    OverlayButton buttonAt(Point p) const override { return dialog_.at(p); }
    void hover(OverlayButton button) override;
    void click(OverlayButton button) override;
    void close();

    Browser& browser_;
    std::string appId_;
    std::string title_;
    std::string message_;
    RatingDialogModel dialog_;
    OverlayButton keyFocus_ = OverlayButton::Later;
    bool keysUsed_ = false;  // since the pointer last moved
};

}  // namespace bc::desktop
