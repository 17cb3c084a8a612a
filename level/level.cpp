/*
 * Runs a level from set-up to result. Entering frame 1 resets the claw, collects the item slots
 * and attaches the input handlers; Gogo then starts the tick that drives update, and timerStep
 * ends it through Stop. While the level is played the points live in the Score text, and Stop
 * copies them to the run state. Handlers are removed by the same names they were attached under,
 * so both sides must use the constants below.
 */
#include "level/level.h"

#include <string>

#include "campaign/points_text.h"
#include "level/item.h"
#include "level/result_boards.h"
#include "level/tuning.h"
#include "platform/stage.h"

namespace bc {

using namespace tuning;

namespace {

constexpr std::string_view kUpdate = "update";
constexpr std::string_view kKeys = "Klavisas";
constexpr std::string_view kFire = "Klavisas2";
constexpr std::string_view kCut = "Klavisas3";

// Handlers find the level again through its id, so none outlives the clip it acts on.
template <class F>
Handler onLevel(Stage& stage, ClipId id, F f) {
    // The id is copied but the stage is held by reference, so the stage must outlive the handler.
    return [&stage, id, f] {
        if (auto* level = stage.ref(id).as<Level>()) f(*level);
    };
}

}  // namespace

void Level::frameScript(int frame) {
    if (frame == 1) setUp();
}

void Level::setUp() {
    RunState& rs = run();
    // The counter's frame is the number of scissors plus one: frame 1 means none, which is what
    // cut tests before it spends a pair.
    part("Zerkles").gotoAndStop(rs.KiekZirkliu + 1);
    SukiojimoGreitis = kSwing;
    TraukimoGreitis = 0;
    Traukia = false;
    Parviniok = false;
    // Frame 1 can be entered again, and without this the slots would be listed twice.
    Priesai.clear();
    for (int n = 1; n <= row_.slots; ++n) {
        // Numeric order: P9 comes before P10.
        if (ClipRef slot = part("P" + std::to_string(n))) Priesai.push_back(slot.id());
    }
    // Slots that are not found are skipped, so this can be lower than row_.slots; update uses it
    // to bound its item loop.
    KiekVistu = static_cast<int>(Priesai.size());
    // Kept because goals count over the whole run, while the stars judge only what this level
    // added.
    startScore_ = rs.Score;
    part("Score").setText(pointsText(rs.Score));

    Stage& st = stage();
    const ClipId me = id();
    st.onStageKey(me, kKeys, [&st, me](const KeyEvent& key) {
        if (auto* level = st.ref(me).as<Level>()) level->Klavisas(key);
    });
    st.onPointer(part("sageatajos").id(), PointerEvent::Click, me, kFire,
                 onLevel(st, me, [](Level& l) { l.Klavisas2(); }));
    st.onPointer(part("sageatasus").id(), PointerEvent::Click, me, kCut,
                 onLevel(st, me, [](Level& l) { l.Klavisas3(); }));

    MedzioLaikas = kTreeHold;
    Timeris = kLevelTicks;
    part("Goal").setText(pointsText(row_.goal));
}

void Level::Gogo() {
    stage().setFocus(id());
    stage().clearFocus();
    // Movement, catches and the countdown all hang on this tick, so none of them advances before
    // Gogo.
    stage().onTick(id(), kUpdate, onLevel(stage(), id(), [](Level& l) { l.update(); }));
}

void Level::timerStep() {
    Timeris -= 1;
    // The seconds shown change once a second: the text is written then, or into a new field.
    const int seconds = Timeris / kTicksPerSecond;
    // Looked up on each tick, so a replaced field has a new id and gets its text even when the
    // second has not changed.
    const ClipRef time = lookups_.time.in(self());
    if (time.id() != timeShown_.field || seconds != timeShown_.seconds) {
        time.setText(pointsText(seconds));
        timeShown_ = {time.id(), seconds};
    }
    // Runs last in update, so a catch scored on the final tick is in the Score text before Stop
    // reads it.
    if (Timeris < 1) Stop();
}

void Level::Stop() {
    stage().offStageKey(id(), kKeys);
    // The buttons go dead with the keys: a cut on the result board would spend scissors
    // the player bought, with nothing left to cut.
    stage().offPointer(part("sageatajos").id(), PointerEvent::Click, id(), kFire);
    stage().offPointer(part("sageatasus").id(), PointerEvent::Click, id(), kCut);
    RunState& rs = run();
    // Power-ups last one level; the scissors count and Sienas are not touched here.
    rs.clearLevelFlags();
    stage().offTick(id(), kUpdate);
    // addPoints changes only the text, so the run's total is brought up to date here.
    const int points = parsePoints(part("Score").text());
    rs.Score = points;
    // Reaching the goal exactly counts as made.
    if (points < parsePoints(part("Goal").text())) {
        ClipRef board = part(row_.missBoard);
        board.bringToFront();
        board.gotoAndPlay(2);
        veilBadge(self(), false);
    } else {
        ClipRef made = part("MadeIt");
        made.gotoAndPlay("grok");
        made.bringToFront();
        const auto table = levelTable();
        // Level k is at index k - 1, so the level before it is at k - 2. Level 3 reads index 1 and
        // gets 120, which leaves a share of 201 - 120 = 81; level 1 has no predecessor and uses 0.
        const int before =
            row_.number > 1 ? table[static_cast<std::size_t>(row_.number - 2)].goal : 0;
        veilBadge(self(), true);
        // In level 3, going from 130 to 235 adds 105 against a share of 81, which earns two stars.
        lightStars(made, starsEarned(points - startScore_, row_.goal - before));
    }
}

// Unlike Stop, this judges no result and shows no board: it ends the tick and keys and zeroes the
// run's score, leaving KiekZirkliu as it is.
void Level::NuoPradziu() {
    RunState& rs = run();
    rs.clearLevelFlags();
    stage().offTick(id(), kUpdate);
    rs.Score = 0;
    stage().offStageKey(id(), kKeys);
}

void Level::Klavisas(const KeyEvent& key) {
    if (key.key == Key::Up) {
        cut();
    } else if (key.key == Key::Down) {
        fire();
    }
}

void Level::describe(FieldWriter& out) const {
    std::vector<std::string> names;
    for (ClipId item : Priesai) names.push_back(stage().ref(item).name());
    out.field("SukiojimoGreitis", SukiojimoGreitis);
    out.field("TraukimoGreitis", TraukimoGreitis);
    out.field("Traukia", Traukia);
    out.field("Parviniok", Parviniok);
    out.field("Priesai", names);
    out.field("KiekVistu", KiekVistu);
    out.field("MedzioLaikas", MedzioLaikas);
    out.field("Timeris", Timeris);
}

// Asks the parent on each call. Under a parent that holds no run state, score and power-ups go to
// this level's own spare_ and end with it.
RunState& Level::run() {
    if (auto* holder = self().parent().as<RunStateHolder>()) return holder->runState();
    return spare_;
}

ClipRef Level::part(std::string_view name) const { return self().child(name); }

}  // namespace bc
