// The note a failed web address leaves on the window.
#include "app/desktop/opener_note.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bc::desktop {
namespace {

// Checks the note by its state and by the text it draws: when it shows, how long it stays and how
// a long address is shortened. Time passes only through advance, so no test has to wait.
std::vector<std::string> textsOf(const OpenerNote& note) {
    DrawList list;
    note.draw(list);
    std::vector<std::string> texts;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Text) texts.emplace_back(list.chars(list.text(c)));
    return texts;
}

TEST(OpenerNote, ShowsTheAddressForAFewSecondsWhileTheGameGoesOn) {
    OpenerNote note;
    EXPECT_FALSE(note.shown());
    const std::string url = "https://games.example.org/";
    note.show(url);
    EXPECT_TRUE(note.shown());
    EXPECT_FALSE(note.pausesGame());
    EXPECT_FALSE(note.pointer(PointerAction::Down, Point{400, 420}));
    EXPECT_EQ(textsOf(note), (std::vector<std::string>{"Could not open the web browser", url}));
    // Stops 0.1 seconds short of the end; the 0.2 that follows passes it, so the note is seen on
    // both sides of its limit.
    note.advance(OpenerNote::kSeconds - 0.1);
    EXPECT_TRUE(note.shown());
    note.advance(0.2);
    EXPECT_FALSE(note.shown());
    // A second failure shows it again, for the whole time.
    note.show(url);
    note.advance(OpenerNote::kSeconds - 0.1);
    EXPECT_TRUE(note.shown());
}

TEST(OpenerNote, ALongAddressIsCutToFitTheNote) {
    OpenerNote note;
    const std::string url = "https://games.example.org/?" + std::string(200, 'q');
    note.show(url);
    // The address has 227 characters. The three dots count towards the limit, so they take the
    // place of the last three that would have fitted.
    EXPECT_EQ(note.address().size(), OpenerNote::kLongestAddress);
    EXPECT_EQ(note.address().substr(0, 27), url.substr(0, 27));
    EXPECT_EQ(note.address().substr(OpenerNote::kLongestAddress - 3), "...");
}

}  // namespace
}  // namespace bc::desktop
