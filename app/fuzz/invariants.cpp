/*
 * Holds the running game to a fixed set of rules and words the first broken one for the report. A
 * check begins by listing every clip reachable from the display top, and the campaign, text and
 * clip-count rules then work from that list. The campaign frame, the path of a board's Again and
 * the items already seen emptied carry over between checks, so rules about change compare this
 * step with the one before. That works only if a check follows each step, with none skipped.
 */
#include "app/fuzz/invariants.h"

#include <vector>

#include "app/script/autoplayer.h"  // levelOnScreen
#include "campaign/run_state.h"
#include "level/item.h"
#include "level/level.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc::fuzz {

namespace {

// While this path finds a clip a campaign is running; when it finds none the code counts the frame
// as 0, which stands for the menu.
constexpr const char* kCampaign = "AppRoot/Zaidimas";

// Generation in the high half, index in the low: generation 2 with index 5 gives 0x200000005. Two
// ids that share an index but not a generation get different keys. The cast must come before the
// shift, which needs 64 bits.
std::uint64_t key(ClipId id) { return (std::uint64_t(id.generation) << 32) | id.index; }

// One optional minus, then at least one digit and nothing else: "-5" and "007" pass, while "",
// "-", "+5" and "1.5" fail.
bool isWholeNumber(const std::string& text) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Texts that show points, counts or seconds, by the instance names the screens give them.
bool isNumberText(const std::string& name) {
    for (const char* n : {"Score", "Goal", "GoalBe", "Time", "taska", "Level"})
        if (name == n) return true;
    return false;
}

}  // namespace

Invariants::Invariants(Stage& stage)
    : stage_(stage),
      menuTicks_(stage.tickHandlerCount()),
      menuStageKeys_(stage.stageKeyHandlerCount()),
      menuAppKeys_(stage.appKeyHandlerCount()) {}

// Walks the tree with its own stack instead of recursion. Ids that no longer resolve are left out,
// which is why campaign() and texts() use `stage_.get(id)` on this list without a null test.
void Invariants::walk() {
    shown_.clear();
    std::vector<ClipId> todo{stage_.top()};
    while (!todo.empty()) {
        ClipId id = todo.back();
        todo.pop_back();
        const Clip* c = stage_.get(id);
        if (!c) continue;
        shown_.push_back(id);
        todo.insert(todo.end(), c->children.begin(), c->children.end());
    }
}

// The walk must come first, since the later steps read its list. A broken rule ends the check at
// once, so the rules after it are not tried and do not update their state.
std::optional<std::string> Invariants::check(bool pointerInput) {
    walk();
    if (auto broken = campaign(pointerInput)) return broken;
    if (auto broken = level()) return broken;
    if (auto broken = texts()) return broken;
    return clips();
}

// The campaign goes one frame forward at a time; it leaves only back to the menu through a
// board's Again, and then every handler the game added is gone with it.
std::optional<std::string> Invariants::campaign(bool pointerInput) {
    ClipRef campaign = stage_.find(kCampaign);
    int frame = campaign ? campaign.currentFrame() : 0;
    int was = campaignFrame_;
    // Taken before `again_` is refilled: once the campaign has gone, its Again is gone too, so
    // leaving is judged by the button the previous check saw.
    bool again = !again_.empty();
    campaignFrame_ = frame;
    again_.clear();
    for (ClipId id : shown_)
        if (stage_.get(id)->name == "Again" && stage_.shownOnStage(id)) again_ = stage_.pathOf(id);
    if (frame == was) return std::nullopt;
    if (was == 0) {
        if (frame != 1) return "a new campaign started on frame " + std::to_string(frame);
        return std::nullopt;
    }
    if (frame == 0) {
        if (!again || !pointerInput)
            return "the campaign left frame " + std::to_string(was) + " without an Again";
        ++gamesEnded_;
        // The items belonged to the campaign that ended, so their keys are of no more use to the
        // next one.
        emptied_.clear();
        return menu();
    }
    // From frame 3 only 4 is accepted; 2 and 5 are both reported.
    if (frame != was + 1)
        return "the campaign went from frame " + std::to_string(was) + " to " +
               std::to_string(frame);
    return std::nullopt;
}

std::optional<std::string> Invariants::menu() {
    std::size_t ticks = stage_.tickHandlerCount(), keys = stage_.stageKeyHandlerCount(),
                app = stage_.appKeyHandlerCount();
    // The counts must match exactly, so a handler left behind and a menu handler lost are both
    // caught.
    if (ticks != menuTicks_ || keys != menuStageKeys_ || app != menuAppKeys_)
        return "back on the menu with " + std::to_string(ticks) + " tick, " + std::to_string(keys) +
               " stage-key and " + std::to_string(app) + " app-key handlers; the first menu had " +
               std::to_string(menuTicks_) + ", " + std::to_string(menuStageKeys_) + " and " +
               std::to_string(menuAppKeys_);
    return std::nullopt;
}

std::optional<std::string> Invariants::level() {
    ClipRef campaign = stage_.find(kCampaign);
    RunStateHolder* holder = campaign ? campaign.as<RunStateHolder>() : nullptr;
    if (!holder) return std::nullopt;
    const RunState& run = holder->runState();
    if (run.KiekZirkliu < 0 || run.KiekZirkliu > tuning::kMaxScissors)
        return "the player owns " + std::to_string(run.KiekZirkliu) + " pairs of scissors";

    ClipRef level = levelOnScreen(stage_);
    Level* l = level ? level.as<Level>() : nullptr;
    if (!l) return std::nullopt;
    const std::string where = stage_.pathOf(level.id());
    ClipRef counter = level.child("Zerkles");
    // Frames count from 1, so no scissors is frame 1 and three pairs are frame 4.
    if (counter && counter.currentFrame() != run.KiekZirkliu + 1)
        return where + "/Zerkles shows frame " + std::to_string(counter.currentFrame()) + " for " +
               std::to_string(run.KiekZirkliu) + " pairs of scissors";

    // The update runs from the goal banner's Gogo to Stop, when the time is up.
    std::size_t updates = stage_.tickHandlerCount(level.id(), "update");
    if (updates > 1)
        return where + " has its update attached " + std::to_string(updates) + " times";
    if (updates == 1 && l->Timeris <= 0) return where + " still updates after its time ran out";
    // Before Gogo the time stands full; catches may add to it later.
    if (updates == 0 && l->Timeris > 0 && l->Timeris != tuning::kLevelTicks)
        return where + " stopped updating with " + std::to_string(l->Timeris) + " ticks to go";
    // With the update attached, a negative time was already reported above; this catches one left
    // below zero after the update stopped.
    if (l->Timeris < 0) return where + " has " + std::to_string(l->Timeris) + " ticks left";

    for (ClipId id : l->Priesai) {
        ClipRef item = stage_.ref(id);
        Item* it = item ? item.as<Item>() : nullptr;
        if (!it) continue;
        bool empty = item.currentLabel() == "tuscia";
        bool seenEmpty = emptied_.count(key(id)) > 0;
        // Being emptied is final: an item once recorded must keep the "tuscia" label and must not
        // be marked caught. At the first sighting it is only recorded, so the flag is not tested
        // until the next check.
        if (seenEmpty && (!empty || it->arPagauta))
            return stage_.pathOf(id) + " was emptied and is caught again";
        if (empty) emptied_.insert(key(id));
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::texts() {
    for (ClipId id : shown_) {
        const Clip* c = stage_.get(id);
        // A field with no text yet passes; only one that shows something must show a number.
        if (c->text && isNumberText(c->name) && !c->text->style.text.empty() &&
            !isWholeNumber(c->text->style.text))
            return stage_.pathOf(id) + " shows \"" + c->text->style.text + "\", not a number";
    }
    return std::nullopt;
}

// Every clip alive is on the display: a screen that goes takes all of its clips with it.
std::optional<std::string> Invariants::clips() {
    std::size_t live = stage_.liveClipCount();
    // Every listed clip resolved during the walk, so comparing the two counts is enough to find
    // clips that live on outside the tree.
    if (live != shown_.size())
        return std::to_string(live - shown_.size()) + " clips alive off the display (" +
               std::to_string(live) + " alive, " + std::to_string(shown_.size()) + " shown)";
    return std::nullopt;
}

}  // namespace bc::fuzz
