// The rating prompt: the texts it keeps and shows, its two buttons, and the game that
// goes on beneath it while the dialog takes the pointer.
#include "app/desktop/services/rating_prompt.h"

#include <gtest/gtest.h>

#include "tests/desktop_services/desktop_game.h"
#include "tests/desktop_services/recording_browser.h"

namespace bc::desktop {
namespace {

using testing::centre;

class RatingPromptTest : public ::testing::Test {
protected:
    void click(Point p) {
        rating.pointerDown(p);
        rating.pointerUp(p);
    }
    testing::RecordingBrowser browser;
    RatingPrompt rating{browser};
};

TEST_F(RatingPromptTest, InitKeepsTheTextsAndShowOpensTheDialog) {
    rating.init("", "Rate my App", "If you like this app, please rate it with 5 stars!");
    EXPECT_EQ(rating.title(), "Rate my App");
    EXPECT_EQ(rating.message(), "If you like this app, please rate it with 5 stars!");
    EXPECT_FALSE(rating.dialog().visible);
    rating.show("Rate This App", "Please rate my app if you like it!");
    const RatingDialogModel& d = rating.dialog();
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(d.title, "Rate This App");
    EXPECT_EQ(d.message, "Please rate my app if you like it!");
    EXPECT_EQ(d.rateLabel, "Rate now");
    EXPECT_EQ(d.laterLabel, "Not now");
    rating.show("", "");
    EXPECT_EQ(rating.dialog().title, "Rate my App");  // init's texts stand in
}

struct ButtonCase {
    const char* name;
    std::string appId;
    OverlayButton button;
    std::vector<std::string> opened;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class RatingButton : public RatingPromptTest, public ::testing::WithParamInterface<ButtonCase> {};

// Each button closes the dialog; "Rate now" opens the store page only with an app id.
TEST_P(RatingButton, ClosesAndOpensWhatItShould) {
    const ButtonCase& c = GetParam();
    rating.init(c.appId, "t", "m");
    rating.show("Rate This App", "Please rate my app if you like it!");
    const RatingDialogModel& d = rating.dialog();
    click(centre(c.button == OverlayButton::Rate ? d.rateButton : d.laterButton));
    EXPECT_FALSE(rating.dialog().visible);
    EXPECT_FALSE(rating.takesPointer());
    EXPECT_EQ(browser.opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RatingButton,
    ::testing::Values(ButtonCase{"rate_without_app_id", "", OverlayButton::Rate, {}},
                      ButtonCase{
                          "rate_with_app_id",
                          "com.example.birds",
                          OverlayButton::Rate,
                          {"https://play.google.com/store/apps/details?id=com.example.birds"}},
                      ButtonCase{"rate_escapes_the_id",
                                 "a b&c",
                                 OverlayButton::Rate,
                                 {"https://play.google.com/store/apps/details?id=a%20b%26c"}},
                      ButtonCase{"not_now", "com.example.birds", OverlayButton::Later, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingPromptTest, TakesEveryPointerEventWhileOpen) {
    EXPECT_FALSE(rating.pointerDown({10, 10}));
    rating.show("Rate This App", "Please rate my app if you like it!");
    click({10, 10});  // outside the panel: taken, nothing happens
    EXPECT_TRUE(rating.dialog().visible);
    EXPECT_TRUE(rating.pointerMove(centre(rating.dialog().rateButton)));
    EXPECT_EQ(rating.dialog().hovered, OverlayButton::Rate);
    // Pressed on one button, released on the other: no click.
    rating.pointerDown(centre(rating.dialog().rateButton));
    rating.pointerUp(centre(rating.dialog().laterButton));
    EXPECT_TRUE(rating.dialog().visible);
}

// Without a pointer: the first key shows the focus on "Not now", so a key meant for the
// board beneath opens nothing; the arrows move it, Enter or Space presses, Back declines.
TEST_F(RatingPromptTest, KeysMoveAFocusBetweenTheButtonsAndPressIt) {
    using controls::Input;
    EXPECT_FALSE(rating.keyDown(Input::Enter)) << "no dialog: the key is the game's";
    rating.init("com.example.birds", "t", "m");
    for (Input press : {Input::Enter, Input::Confirm}) {
        rating.show("Rate This App", "Please rate my app if you like it!");
        EXPECT_FALSE(rating.keyFocus());
        EXPECT_TRUE(rating.keyDown(Input::Right));
        ASSERT_TRUE(rating.keyFocus());
        EXPECT_EQ(rating.keyFocus()->x, rating.dialog().laterButton.x) << "shown, not moved";
        EXPECT_TRUE(rating.keyDown(Input::Left));
        EXPECT_EQ(rating.keyFocus()->x, rating.dialog().rateButton.x);
        EXPECT_EQ(rating.dialog().hovered, OverlayButton::Rate) << "lit as under the pointer";
        rating.pointerMove({10, 10});
        EXPECT_FALSE(rating.keyFocus()) << "the pointer hides it";
        EXPECT_TRUE(rating.keyDown(Input::Next));
        EXPECT_EQ(rating.keyFocus()->x, rating.dialog().rateButton.x) << "back where it was";
        EXPECT_TRUE(rating.keyDown(press));
        EXPECT_FALSE(rating.dialog().visible);
    }
    EXPECT_EQ(browser.opened.size(), 2u);

    for (Input decline : {Input::Enter, Input::Back, Input::Cancel}) {
        rating.show("Rate This App", "Please rate my app if you like it!");
        EXPECT_TRUE(rating.keyDown(decline));
        EXPECT_FALSE(rating.dialog().visible) << controls::inputName(decline);
    }
    EXPECT_EQ(browser.opened.size(), 2u) << "declined: nothing more opened";
}

// A point where the game would give the clip the pointer and the dialog has no button.
std::optional<Point> pointOn(testing::DesktopGame& g, const std::string& path,
                             const RatingDialogModel& dialog) {
    const ClipId target = g.at(path).id();
    const std::optional<Box> b = g.stage().stageBounds(target);
    if (!b) return std::nullopt;
    for (double y = b->y0 + 1; y < b->y1; y += 2)
        for (double x = b->x0 + 1; x < b->x1; x += 2)
            if (g.stage().pick({x, y}) == target && dialog.at({x, y}) == OverlayButton::None)
                return Point{x, y};
    return std::nullopt;
}

// At game over the board asks for the prompt; the game goes on beneath, but its buttons
// get no pointer until the dialog is closed.
TEST(RatingPromptInGame, GameGoesOnWhileTheDialogTakesThePointer) {
    testing::DesktopGame g;
    g.go();
    g.loseLevel();
    const RatingPrompt& rating = g.host().rating();
    EXPECT_EQ(rating.title(), "Rate my App");
    EXPECT_EQ(rating.message(), "If you like this app, please rate it with 5 stars!");
    EXPECT_EQ(rating.appId(), "");
    ASSERT_TRUE(rating.dialog().visible);
    EXPECT_EQ(rating.dialog().title, "Rate This App");
    EXPECT_EQ(rating.dialog().message, "Please rate my app if you like it!");
    EXPECT_FALSE(g.host().blocksGame());

    const std::string board = g.screen() + "/Lentele";
    const int boardFrame = g.at(board).currentFrame();
    const std::uint64_t ticks = g.stage().tickCount();
    g.frames(10);
    EXPECT_EQ(g.stage().tickCount(), ticks + 10);
    EXPECT_GT(g.at(board).currentFrame(), boardFrame);  // the board animates on

    g.frames(60);  // the board rests with Again working
    const std::string againPath = board + "/asd/Again";
    const Point again = g.centreOf(againPath);
    const std::optional<Point> offButtons = pointOn(g, againPath, rating.dialog());
    ASSERT_TRUE(offButtons) << "Again lies wholly under the dialog's buttons";
    g.tapAt(*offButtons);
    EXPECT_EQ(g.rootFrame(), 5) << "Again got the pointer through the dialog";
    EXPECT_TRUE(rating.dialog().visible);

    g.tapAt(centre(rating.dialog().rateButton));  // no app id: only closes
    EXPECT_FALSE(rating.dialog().visible);
    g.host().browser().waitAll();
    EXPECT_TRUE(g.opener().calls().empty());
    g.tapAt(again);
    EXPECT_EQ(g.rootFrame(), 1);
}

}  // namespace
}  // namespace bc::desktop
