// The overlays as the window receives them: what each draws, where its buttons are, and
// which one is on top when both show.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/services/desktop_services.h"
#include "app/desktop/services/overlay_model.h"
#include "tests/desktop_services/recording_browser.h"

namespace bc::desktop {
namespace {

using testing::centre;

// The result points into d.texts, so a drawing has to stay in a variable while the result is
// dereferenced; where drawAdCard is called inline, the pointer is only tested for null. The whole
// string must match, so "Close" does not find "Close in 2".
const TextStyle* findText(const OverlayDrawing& d, const std::string& text) {
    for (const TextStyle& t : d.texts)
        if (t.text == text) return &t;
    return nullptr;
}

// A Box holds two corners and a Rect a corner and a size: x 10 with w 30 matches x0 10 and x1 40.
// The comparison is exact, with no tolerance.
bool sameBox(const Box& a, const Rect& r) {
    return a.x0 == r.x && a.y0 == r.y && a.x1 == r.x + r.w && a.y1 == r.y + r.h;
}

// The stage is 800 by 480 and its edges count as inside. A shape without bounds fails.
bool withinStage(const Shape& s) {
    std::optional<Box> b = shapeBounds(s, Matrix{});
    return b && b->x0 >= 0 && b->y0 >= 0 && b->x1 <= 800 && b->y1 <= 480;
}

AdCardModel shownCard() {
    AdCardModel card = adCardLayout();
    card.visible = true;
    card.tag = "Advert";
    card.title = "More games to play";
    card.message = "A message long enough to need two lines on the card, or even three of them.";
    card.host = "games.example.org";
    card.openLabel = "Play more games";
    // Part of a second counts as a whole one on the label, so 1.5 seconds left reads "Close in 2",
    // the text looked up below.
    card.closeLockSeconds = 1.5;
    return card;
}

TEST(Overlay, NothingDrawnWhileHidden) {
    // The layout functions leave visible false, which is what keeps both drawings empty here.
    EXPECT_TRUE(drawAdCard(adCardLayout()).empty());
    EXPECT_TRUE(drawRatingDialog(ratingDialogLayout()).empty());
}

TEST(Overlay, AdCardCoversTheStageWithItsTextsOnItsButtons) {
    AdCardModel card = shownCard();
    const OverlayDrawing d = drawAdCard(card);
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(d.shapes.empty());
    const Shape& backdrop = d.shapes.front();
    // Together with the loop below this fixes the backdrop's sides: 800 wide and within 0 to 800,
    // it must run from one edge to the other.
    EXPECT_EQ(shapeBounds(backdrop, Matrix{})->width(), 800);
    for (const Shape& s : d.shapes) EXPECT_TRUE(withinStage(s));
    for (const char* text : {"Advert", "More games to play", "games.example.org"})
        EXPECT_TRUE(findText(d, text)) << text;
    const TextStyle* open = findText(d, "Play more games");
    ASSERT_TRUE(open);
    EXPECT_TRUE(sameBox(open->box, card.openButton));
    const TextStyle* close = findText(d, "Close in 2");
    ASSERT_TRUE(close);
    EXPECT_TRUE(sameBox(close->box, card.closeButton));

    // At zero the countdown gives way to the plain label.
    card.closeLockSeconds = 0;
    EXPECT_TRUE(findText(drawAdCard(card), "Close"));
}

TEST(Overlay, RatingDialogLetsTheGameShowThrough) {
    RatingDialogModel dialog = ratingDialogLayout();
    dialog.visible = true;
    dialog.title = "Rate This App";
    dialog.message = "If you like this app, please rate it with 5 stars!";
    dialog.rateLabel = "Rate now";
    dialog.laterLabel = "Not now";
    const OverlayDrawing d = drawRatingDialog(dialog);
    ASSERT_FALSE(d.shapes.empty());
    EXPECT_LT(d.shapes.front().fill.color.a, 1.0f);  // a veil, not a wall
    EXPECT_TRUE(findText(d, "Rate This App"));
    const TextStyle* rate = findText(d, "Rate now");
    const TextStyle* later = findText(d, "Not now");
    ASSERT_TRUE(rate && later);
    EXPECT_TRUE(sameBox(rate->box, dialog.rateButton));
    EXPECT_TRUE(sameBox(later->box, dialog.laterButton));
    // The message is broken into lines, every word kept.
    bool found = false;
    // Turning each line break back into a space gives the original message only if wrapping
    // replaced single spaces and dropped no word. The text that matches must also hold at least
    // one break, so a message left on one line fails.
    for (const TextStyle& t : d.texts) {
        std::string joined = t.text;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        if (joined == dialog.message) found = t.text.find('\n') != std::string::npos;
    }
    EXPECT_TRUE(found);
}

struct WrapCase {
    const char* text;
    double width;
    const char* wrapped;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

// At size 10 a regular character counts 5.6 units: 56 units hold 10 characters.
TEST_P(Wrap, BreaksBetweenWordsToFit) {
    EXPECT_EQ(wrapText(GetParam().text, GetParam().width, 10, false), GetParam().wrapped);
}

// The limit is inclusive: "three four" and "0123456789" are 10 characters, exactly 56 units. A
// word that is too long, such as the 19-character one, gets a line of its own and is not split.
// Runs of spaces shrink to one and those at the ends go.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrap,
    ::testing::Values(WrapCase{"short", 56, "short"},
                      WrapCase{"one two three four", 56, "one two\nthree four"},
                      WrapCase{"0123456789 x", 56, "0123456789\nx"},
                      WrapCase{"a unbreakablewordhere b", 56, "a\nunbreakablewordhere\nb"},
                      WrapCase{"  spaced   out  ", 56, "spaced out"}, WrapCase{"", 56, ""}));

// Both at once: the advert card lies over the dialog, is drawn alone and takes the
// pointer; once it is closed the dialog is back.
TEST(Overlay, AdvertCardOverTheRatingDialog) {
    SilentSound sound;
    // Declared before host, so that it outlives the hook that writes to it by reference.
    std::vector<std::string> errors;
    DesktopHooks hooks;
    // With no such program, an attempt to open an address becomes a line in errors. That shows
    // whether the card's open button was pressed, and no real browser starts.
    hooks.opener = "birdclaw-no-such-opener";
    hooks.errors = [&](const std::string& line) { errors.push_back(line); };
    hooks.seed = 1;
    DesktopServices host(DesktopOptions{}, sound, hooks);
    SymbolLibrary library;
    BehaviourRegistry behaviours;
    Stage stage(library, behaviours, host.services());

    host.rating().show("Rate This App", "Please rate my app if you like it!");
    // The card is shown from inside the callback, so the single advance below both receives the
    // advert and puts it on screen.
    host.ads().subscribeReceived("onAdReceived", [&] { host.ads().show(); });
    host.ads().fetch();
    host.advance(HouseAds::kReceiveDelay, stage);
    ASSERT_TRUE(host.blocksGame());
    EXPECT_TRUE(findText(host.overlay(), "More games to play"));
    EXPECT_FALSE(findText(host.overlay(), "Rate This App"));

    // This point lies on the dialog's "Not now" button and also on the card's open button. Had the
    // dialog got the click it would have closed; the one error line shows that the card took it.
    const Point later = centre(host.rating().dialog().laterButton);
    EXPECT_TRUE(host.pointerDown(later));
    EXPECT_TRUE(host.pointerUp(later));
    EXPECT_TRUE(host.rating().dialog().visible) << "the dialog got a click through the card";
    EXPECT_EQ(errors.size(), 1u) << "the card's open button, there too, did not get it";

    // Escape closes the card only once its lock has run out, and the lock counts from the moment
    // of showing.
    host.advance(HouseAds::kCloseLock, stage);
    KeyEvent escape;
    escape.key = Key::Escape;
    EXPECT_TRUE(host.keyDown(escape));
    // The dialog is still open at this point; it does not count as blocking the game, only the
    // card did.
    EXPECT_FALSE(host.blocksGame());
    EXPECT_TRUE(findText(host.overlay(), "Rate This App"));
    EXPECT_FALSE(host.keyDown(escape)) << "the dialog leaves the keys to the game";
}

}  // namespace
}  // namespace bc::desktop
