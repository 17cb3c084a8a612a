/*
 * Asks for a rating in a modal dialog and, on Rate, opens the store page built from the app id.
 * init() stores the id and the fallback texts, show() fills and opens the dialog, and pointer and
 * keys both end in click() or close(). They share dialog_.hovered as the lit button, while
 * keyFocus_ holds the keys' choice and keysUsed_ decides whether its ring shows.
 */
#include "app/desktop/services/rating_prompt.h"

#include "app/controls/focus_ring.h"

namespace bc::desktop {

namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

// Keeps what may stand in a query value as it is and escapes the rest.
std::string queryEscaped(const std::string& text) {
    std::string out;
    // Unsigned, so that a byte above 127 still gives two digits from 0 to 15. A space, 0x20,
    // becomes "%20".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += "0123456789ABCDEF"[c >> 4];
            out += "0123456789ABCDEF"[c & 15];
        }
    }
    return out;
}

}  // namespace

RatingPrompt::RatingPrompt(Browser& browser) : browser_(browser), dialog_(ratingDialogLayout()) {
    dialog_.rateLabel = "Rate now";
    dialog_.laterLabel = "Not now";
}

void RatingPrompt::init(const std::string& appId, const std::string& title,
                        const std::string& message) {
    appId_ = appId;
    title_ = title;
    message_ = message;
}

void RatingPrompt::show(const std::string& title, const std::string& message) {
    dialog_.title = title.empty() ? title_ : title;
    dialog_.message = message.empty() ? message_ : message;
    // A dialog already open only changes its texts; the focus and any press under way stay as they
    // are.
    if (dialog_.visible) return;
    dialog_.visible = true;
    dialog_.hovered = OverlayButton::None;
    keyFocus_ = OverlayButton::Later;
    keysUsed_ = false;
    forgetPress();
}

void RatingPrompt::hover(OverlayButton button) {
    dialog_.hovered = button;
    keysUsed_ = false;
}

bool RatingPrompt::keyDown(controls::Input input) {
    using controls::Input;
    if (!dialog_.visible) return false;
    switch (input) {
        case Input::Back:
        case Input::Cancel:
            close();
            return true;
        case Input::Enter:
        case Input::Confirm:
            // Presses the keys' own choice, not the button under the pointer, which may differ.
            click(keyFocus_);
            return true;
        // The first key after opening or a pointer move only reveals the focus; the next one moves
        // it.
        default:
            // Two buttons: every move goes to the other one.
            if (keysUsed_)
                keyFocus_ =
                    keyFocus_ == OverlayButton::Rate ? OverlayButton::Later : OverlayButton::Rate;
            break;
    }
    keysUsed_ = true;
    // Set directly, because hover() would clear keysUsed_ and hide the ring.
    dialog_.hovered = keyFocus_;
    return true;
}

OverlayDrawing RatingPrompt::drawing() const {
    OverlayDrawing d = drawRatingDialog(dialog_);
    if (std::optional<Rect> r = keyFocus())
        for (Shape& s : controls::focusRingShapes(r->box())) d.shapes.push_back(std::move(s));
    return d;
}

std::optional<Rect> RatingPrompt::keyFocus() const {
    if (!dialog_.visible || !keysUsed_) return std::nullopt;
    return keyFocus_ == OverlayButton::Rate ? dialog_.rateButton : dialog_.laterButton;
}

std::string RatingPrompt::storeUrl() const {
    if (appId_.empty()) return "";
    return kStorePage + queryEscaped(appId_);
}

void RatingPrompt::click(OverlayButton button) {
    if (button == OverlayButton::Rate) {
        // Without an app id no page is opened, but the dialog still closes.
        if (!appId_.empty()) browser_.open(storeUrl());
        close();
    }
    if (button == OverlayButton::Later) close();
}

void RatingPrompt::close() {
    dialog_.visible = false;
    dialog_.hovered = OverlayButton::None;
    forgetPress();
}

}  // namespace bc::desktop
