/*
 * Builds one level out of plain shapes and runs it with the game's registered level behaviours on
 * a headless stage. The constructor draws the symbols for the given layout, registers the
 * behaviours and starts a small campaign clip that waits on its first frame. A test may change
 * run() at that point; enter() then makes the level appear, and start() also plays the goal banner
 * through. From there tick(), key() and the clicks move the level on, while the readers look at
 * its clips and at the fields its behaviours describe.
 */
#include "tests/level/rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level/register.h"

namespace level_test {

using namespace bc;

namespace {

// Writes straight into the caller's map, which must outlive it. A name reported twice keeps its
// last value.
class FieldCollector : public FieldWriter {
public:
    explicit FieldCollector(Fields& out) : out_(out) {}
    void field(std::string_view name, const FieldValue& value) override {
        out_[std::string(name)] = value;
    }

private:
    Fields& out_;
};

// The campaign clip's stand-in: holds the run state and shows the level on frame 2.
class Holder : public Behaviour, public RunStateHolder {
public:
    using Behaviour::Behaviour;
    // Without this stop the two-frame clip would play on to frame 2, and the level would appear
    // before a test had set the run state.
    void frameScript(int frame) override {
        if (frame == 1) self().stop();
    }
    RunState& runState() override { return state_; }
    // Answers for both types: run() below asks for Holder, while code that knows only the
    // interface asks for RunStateHolder.
    void* as(BehaviourKind kind) override { return asKind<Holder, RunStateHolder>(this, kind); }

private:
    RunState state_;
};

// Parts that are there for the whole clip leave out first and last. The level and the two item
// bodies named vista pass a range, because they come and go with the frames.
Placement placed(std::string name, std::string symbol, int depth, Transform t = {}, int first = 1,
                 int last = 0) {
    return placement(std::move(name), std::move(symbol), depth, t, first, last);
}

const Color kSolid = Color::rgb(0x806040);
const Color kClear = Color::rgb(0, 0.0f);

Shape solid(Shape s) { return s.filled(kSolid); }

Transform at(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return Transform{x, y, rotation, sx, sy};
}

const char* const kItemSymbols[] = {"Priesas1",      "Priesas2",  "Strutis",   "Visciukas",
                                    "KiausisVienas", "Diezevesa", "Kitkavesa", "Medisvesas"};

}  // namespace

// A clip without a behaviour gives an empty map, which num() and flag() then report as a missing
// field.
Fields fieldsOf(const ClipRef& clip) {
    Fields out;
    if (Behaviour* b = clip.behaviour()) {
        FieldCollector collector(out);
        b->describe(collector);
    }
    return out;
}

Layout itemBelow(const std::string& symbol) {
    Layout layout;
    layout.items[1] = {symbol, {400, 250}};
    return layout;
}

Point tongsAt(double angle, double d) {
    const double r = radians(angle);
    return {kPivot.x - d * std::sin(r), kPivot.y + d * std::cos(r)};
}

// The library and the registry are filled before the stage starts the campaign clip, since that
// clip needs both its art and its Holder behaviour by then.
Rig::Rig(Layout layout, HeadlessOptions options)
    : layout_(std::move(layout)), services_(std::move(options)) {
    buildArt();
    registerLevel(registry_);
    registry_.add<Holder>("RigCampaign");
    stage_ = std::make_unique<Stage>(library_, registry_, services_.services());
    holder_ = stage_->start("RigCampaign", "Zaidimas");
}

Rig::~Rig() = default;

void Rig::buildArt() {
    const int n = layout_.level;
    // The count comes from the game's own level table, so the rig follows it. A level number not
    // in the table leaves 0 and gives a level without slots.
    int slots = 0;
    for (const LevelRow& row : levelTable())
        if (row.number == n) slots = row.slots;

    SymbolBuilder holder("RigCampaign");
    holder.frames(2);
    // Placed on frame 2 alone, under a name that carries the number, such as Levelis4, which is
    // how level() finds it.
    holder.place(placed("Levelis" + std::to_string(n), "Levelis" + std::to_string(n), 1, {}, 2, 2));
    library_.add(holder.build());

    SymbolBuilder level("Levelis" + std::to_string(n));
    for (int s = 1; s <= slots; ++s) {
        auto it = layout_.items.find(s);
        // Slots the layout leaves out still have to exist, so they get an item far outside the
        // borders. The step of 300 keeps these apart: slot 1 stands at y 2300 and slot 2 at 2600.
        Slot slot = it != layout_.items.end() ? it->second
                                              : Slot{"Kitkavesa", {-2000.0, 2000.0 + 300.0 * s}};
        level.place(placed("P" + std::to_string(s), slot.symbol, 10 + s,
                           at(slot.at.x, slot.at.y, slot.rotation)));
    }
    // Riba is a unit square, so the scales are the sizes. The borders cover x 0 to 10, x 790 to
    // 800, y 470 to 480 along the bottom, and a strip 150 wide and 10 high at the top left.
    level.place(placed("R1", "Riba", 50, at(0, 0, 0, 10, 480)));
    level.place(placed("R2", "Riba", 51, at(790, 0, 0, 10, 480)));
    level.place(placed("R3", "Riba", 52, at(0, 470, 0, 800, 10)));
    level.place(placed("R4", "Riba", 53, at(0, 0, 0, 150, 10)));
    level.place(placed("Gaudytojas", "Gaudytojas", 60, at(kPivot.x, kPivot.y)));
    level.place(placed("Score", "RigText", 70, at(10, 10)));
    level.place(placed("Goal", "RigText", 71, at(10, 30)));
    level.place(placed("Time", "RigTime", 72, at(10, 50)));
    level.place(placed("Zerkles", "ZirkliuSkaitiklis", 73, at(700, 10)));
    level.place(placed("sageatajos", "sageatajos", 74, at(20, 420)));
    level.place(placed("sageatasus", "sageatasus", 75, at(720, 420)));
    int depth = 80;
    for (const char* cue : {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"})
        level.place(placed(cue, cue, depth++));
    level.place(placed("MadeIt", "tutorialascopy2", 90));
    level.place(placed("Lentele", "gameoverlentute", 91));
    if (n == 12) level.place(placed("finalas", "finalas", 92));
    level.place(placed("GoalBe", "tutorialascopy", 99));
    library_.add(level.build());

    library_.add(SymbolBuilder("Riba").shape(solid(Shape::rect(0, 0, 1, 1))).build());
    library_.add(SymbolBuilder("RigText").text(TextStyle{}).build());
    // The look-only pop-ups a catch leaves behind, as plain texts that play once.
    for (const char* pop : {"PointsPopNone", "PointsPopSmall", "PointsPopMid", "PointsPopBig"})
        library_.add(SymbolBuilder(pop).text(TextStyle{}).frames(4).stopAt(4).build());
    library_.add(SymbolBuilder("ScorePanelFlash").frames(4).stopAt(4).build());
    TextStyle time;
    // The text a level shows before its first update, which the set-up test expects to find
    // untouched.
    time.text = "60";
    library_.add(SymbolBuilder("RigTime").text(time).build());
    library_.add(SymbolBuilder("sageatajos", SymbolKind::Button)
                     .shape(solid(Shape::rect(0, 0, 60, 40)))
                     .build());
    library_.add(SymbolBuilder("sageatasus", SymbolKind::Button)
                     .shape(solid(Shape::rect(0, 0, 60, 40)))
                     .build());

    SymbolBuilder claw("Gaudytojas");
    claw.frames(8).label(2, "sauna").label(3, "vynioja");
    claw.place(placed("Korpusas", "Korpusas", 1));
    claw.place(placed("Sniuras", "Sniuras", 2, at(0, 0, layout_.angle)));
    library_.add(claw.build());
    library_.add(SymbolBuilder("Korpusas").shape(solid(Shape::rect(-30, -40, 60, 60))).build());
    SymbolBuilder rope("Sniuras");
    rope.place(placed("Virve", "Virve", 1));
    // The resting distance of the tongs. It equals the height of the Virve shape, so rope and
    // tongs meet before the first shot.
    rope.place(placed("Znyples", "Znyples", 2, at(0, 100)));
    rope.place(placed("Zirkles", "zirkleskurioskerpa", 3));
    library_.add(rope.build());
    library_.add(SymbolBuilder("Virve").shape(solid(Shape::rect(-1, 0, 2, 100))).build());
    SymbolBuilder tongs("Znyples");
    tongs.shape(solid(Shape::rect(-8, 0, 16, 12)));
    // Two empty marker clips, 6 to each side of the middle and on the lower edge of the 12 high
    // tongs.
    tongs.place(placed("Znyples2", "ZnyplesTaskas", 1, at(-6, 12)));
    tongs.place(placed("Znyples3", "ZnyplesTaskas", 2, at(6, 12)));
    library_.add(tongs.build());
    library_.add(SymbolBuilder("ZnyplesTaskas").build());
    library_.add(SymbolBuilder("zirkleskurioskerpa").frames(11).build());

    SymbolBuilder counter("ZirkliuSkaitiklis");
    counter.frames(6);
    // A stop on each frame keeps the counter on the one it was sent to.
    for (int f = 1; f <= 6; ++f) counter.stopAt(f);
    library_.add(counter.build());
    for (const char* cue : {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"})
        library_.add(SymbolBuilder(cue).frames(12).stopAt(1).gotoAndStopAt(12, 1).build());

    SymbolBuilder banner("tutorialascopy");
    banner.frames(44);
    // Has the same name as the banner that holds it, hence the path GoalBe/GoalBe in the tests.
    banner.place(placed("GoalBe", "RigText", 1));
    library_.add(banner.build());
    library_.add(
        SymbolBuilder("tutorialascopy2").frames(65).label(2, "grok").stopAt(1).stopAt(65).build());
    library_.add(SymbolBuilder("gameoverlentute").frames(52).stopAt(1).stopAt(52).build());
    library_.add(SymbolBuilder("finalas").frames(52).stopAt(1).stopAt(52).build());

    for (const char* name : kItemSymbols) {
        const std::string symbol = name;
        // The live frames come first and the frame labelled tuscia follows them: 65 and then 66
        // for Strutis, 1 and then 2 for the others. No frame here stops, so holding still is left
        // to the item's behaviour.
        const int live = symbol == "Strutis" ? 65 : 1;
        SymbolBuilder item(symbol);
        item.frames(live + 1).label(live + 1, "tuscia");
        // The circle is there on the live frames only, so an emptied item no longer has it.
        item.shape(1, live, Shape::circle(0, 0, kRingRadius).filled(kClear));
        // Both bodies use the name vista and depth 1, which works because their frame ranges do
        // not overlap.
        item.place(placed("vista", "Vista" + symbol, 1, {}, 1, live));
        item.place(placed("vista", "TusciaVista", 1, {}, live + 1, live + 1));
        library_.add(item.build());
        SymbolBuilder body("Vista" + symbol);
        // Rests on frame 1; once sent to pagauna it plays frame 2, and frame 3 sends it back, so
        // the two repeat.
        body.frames(3).label(2, "pagauna").stopAt(1).gotoAndPlayAt(3, 2);
        body.shape(solid(Shape::circle(0, 0, 15)));
        library_.add(body.build());
    }
    library_.add(SymbolBuilder("TusciaVista").build());
}

RunState& Rig::run() { return holder_.as<Holder>()->runState(); }

void Rig::enter() {
    holder_.gotoAndStop(2);
    // The claw's frames carry no actions, so only the placement can leave it at rest.
    part("Gaudytojas").stop();
}

void Rig::start() {
    enter();
    // Takes the banner from frame 1 to 44, where play starts. No update has run yet, so the timer
    // still reads 1440.
    tick(43);
}

void Rig::tick(int n) {
    for (int i = 0; i < n; ++i) stage_->tick();
}

void Rig::key(Key k) { stage_->keyDown(KeyEvent{k, 0}); }

// Goes through the stage at the middle of the button's box, as a pointer would. A failed assertion
// leaves only this function, and the calling test goes on.
void Rig::click(std::string_view button) {
    std::optional<Box> box = stage_->stageBounds(part(button).id());
    ASSERT_TRUE(box.has_value());
    stage_->tap({(box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2});
}

void Rig::clickFire() { click("sageatajos"); }
void Rig::clickCut() { click("sageatasus"); }

ClipRef Rig::level() { return holder_.child("Levelis" + std::to_string(layout_.level)); }

// Dereferences the lookup, so it may be called only after enter() has brought the level up.
Level& Rig::rules() { return *level().as<Level>(); }

ClipRef Rig::part(std::string_view path) { return level().path(path); }

ClipRef Rig::item(int slot) { return part("P" + std::to_string(slot)); }

double Rig::angle() { return part("Gaudytojas/Sniuras").rotation(); }
double Rig::distance() { return part("Gaudytojas/Sniuras/Znyples").y(); }
double Rig::ropeLength() { return part("Gaudytojas/Sniuras/Virve").height(); }
std::string Rig::score() { return part("Score").text(); }

// A missing field fails the test and gives 0 so that the caller can go on. A field of another type
// makes std::get throw.
int Rig::num(std::string_view field) {
    Fields f = fields();
    auto it = f.find(field);
    EXPECT_NE(it, f.end()) << field;
    return it == f.end() ? 0 : std::get<int>(it->second);
}

bool Rig::flag(std::string_view field) {
    Fields f = fields();
    auto it = f.find(field);
    EXPECT_NE(it, f.end()) << field;
    return it != f.end() && std::get<bool>(it->second);
}

bool Rig::held(int slot) { return std::get<bool>(itemFields(slot)["arPagauta"]); }

bool Rig::emptied(int slot) { return item(slot).currentLabel() == "tuscia"; }

// Fires at the rope's present angle without aiming, so the item must already stand on that line.
// Returns false if it is not emptied within the limit.
bool Rig::catchItem(int slot, int limit) {
    key(Key::Down);
    return tickUntil([&] { return emptied(slot); }, limit);
}

int Rig::traces(std::string_view text) const {
    // The whole log line has to match, quotes included, so a longer text that merely contains this
    // one is not counted.
    const std::string line = "trace: " + jsonQuote(text);
    int n = 0;
    for (const std::string& l : services_.log())
        if (l == line) ++n;
    return n;
}

}  // namespace level_test
