#pragma once
// The desktop's rating prompt: a modal dialog over the window with the texts the game
// gives and two buttons. The game goes on beneath it; only the pointer is taken.
#include <string>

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

    const RatingDialogModel& dialog() const { return dialog_; }
    OverlayDrawing drawing() const { return drawRatingDialog(dialog_); }
    const std::string& appId() const { return appId_; }
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The app's store page; empty while the app id is.
    std::string storeUrl() const;

private:
    bool overlayShown() const override { return dialog_.visible; }
    OverlayButton buttonAt(Point p) const override { return dialog_.at(p); }
    void hover(OverlayButton button) override { dialog_.hovered = button; }
    void click(OverlayButton button) override;
    void close();

    Browser& browser_;
    std::string appId_;
    std::string title_;
    std::string message_;
    RatingDialogModel dialog_;
};

}  // namespace bc::desktop
