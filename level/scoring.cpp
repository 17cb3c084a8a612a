// What a catch earns when it reaches the machine, and the mystery box's rewards.
#include "campaign/points_text.h"
#include "level/box_rewards.h"
#include "level/item.h"
#include "level/level.h"
#include "level/points_popup.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc {

using namespace tuning;

// Called by update just after returnReset, for an item still marked as caught. The tag picks the
// reward; a tag with no branch here earns nothing and shows no pop-up.
void Level::scoreCatch(ClipRef clip) {
    if (Item* item = clip.as<Item>()) {
        // Cleared first, so the same item is not carried or scored again on the next tick.
        item->arPagauta = false;
        const std::string& tag = item->Kas;
        // What it earned, for the pop-up where it arrived; none for a box's other gifts,
        // which show their own cues.
        int shown = -1;
        if (tag == "Vista" || tag == "Kitka") {
            addPoints(item->Kaina);
            playCue("AuksiokaGarsus2");
            shown = item->Kaina;
        } else if (tag == "Kiausinis") {
            // With the egg bonus, an egg worth 50 scores 100, and the pop-up shows the doubled
            // figure.
            shown = run().Kiausis ? item->Kaina * 2 : item->Kaina;
            addPoints(shown);
            playCue("AuksiokaGarsus2");
        } else if (tag == "Deze") {
            shown = awardBox();
        }
        if (shown >= 0) showPoints(self(), clip.localToStage({0, 0}), shown);
    }
    // Comes last, because the branches above still need the item's value, tag and position.
    clip.gotoAndStop("tuscia");
}

int Level::awardBox() {
    RunState& rs = run();
    const int r = boxDraw(stage().services().random.next());
    // The horseshoe only swaps the table; the draw itself is the same.
    const BoxRow& row = (rs.Pasaga ? horseshoeTable() : plainTable())[static_cast<std::size_t>(r)];
    switch (row.reward) {
        case BoxReward::Points:
            addPoints(row.points);
            playCue("AuksiokaGarsus2");
            return row.points;
        case BoxReward::Scissors:
            // Adds nothing, but still rewrites the score text through pointsText.
            addPoints(0);
            if (rs.KiekZirkliu < kMaxScissors) {
                ClipRef counter = part("Zerkles");
                // Counter and count move together, which keeps the frame one above KiekZirkliu as
                // setUp left it.
                counter.gotoAndStop(counter.currentFrame() + 1);
                rs.KiekZirkliu += 1;
                playCue("ZirkliuRodymas");
                return -1;
            }
            return 0;  // at the cap: nothing
        case BoxReward::Time:
            addPoints(0);
            playCue("TimeRodyti");
            // The timer step later in this same update shows the longer time.
            Timeris += kTimeReward;
            return -1;
        case BoxReward::Strength:
            addPoints(0);
            if (!rs.Kolba) {
                playCue("MoreSpeed");
                // carry reads this flag on each tick and doubles the reel speed, until the level's
                // end clears it.
                rs.Kolba = true;
                return -1;
            }
            return 0;  // already doubled: nothing
    }
    return -1;
}

// The Score text is the running total itself: it is parsed, raised and written back, while the run
// state's Score stays unchanged until Stop.
void Level::addPoints(int points) {
    ClipRef score = part("Score");
    score.setText(pointsText(parsePoints(score.text()) + points));
}

void Level::playCue(std::string_view name) { part(name).gotoAndPlay(2); }

}  // namespace bc
