// Levelis1..12: each level's layout of items over its background, with the claw, the
// field's borders, the HUD, the buttons, the cues and the boards on top.
#include <string>

#include "art/claw_geometry.h"
#include "art/layouts.h"
#include "art/level_draw.h"
#include "art/level_hud.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

// Depths, back to front.
enum Depth {
    kBackground = 1,
    kItems = 10,  // + slot
    kBorders = 40,
    kClaw = 50,
    kHud = 60,
    kButtons = 80,
    kCues = 90,
    kBoards = 100,
    kBanner = 120,
};

constexpr int kLastLevel = 12;

// The field's edges, as boxes the Riba unit square is scaled into. They lie on the screen's
// edges, so every shot ends at one of them.
struct Edge {
    const char* name;
    Box box;
};
const Edge kEdges[] = {
    {"R1", {-40, -40, 4, 520}},    // left
    {"R2", {796, -40, 840, 520}},  // right
    {"R3", {-40, 474, 840, 520}},  // bottom
    {"R4", {-40, -40, 840, -4}},   // top
};

void addLevel(SymbolLibrary& lib, const layouts::LevelLayout& layout) {
    SymbolBuilder b("Levelis" + std::to_string(layout.level));
    const std::string bg = layout.background;
    b.place(placed(bg == "Fonas" ? "Fonas" : "Dangus", bg, kBackground, at(0, 0)));
    for (const layouts::Slot& s : layout.slots)
        b.place(placed("P" + std::to_string(s.slot), s.item, kItems + s.slot, at(s.x, s.y)));
    int depth = kBorders;
    for (const Edge& e : kEdges)
        b.place(placed(e.name, "Riba", depth++,
                       at(e.box.x0, e.box.y0, 0, e.box.width() / 100, e.box.height() / 100)));
    b.place(placed("Gaudytojas", "Gaudytojas", kClaw, at(claw::kPivotX, claw::kPivotY)));

    depth = kHud;
    b.place(placed("PanelLeft", "HudPanelLeft", depth++, at(0, 0)));
    b.place(placed("PanelRight", "HudPanelRight", depth++, at(0, 0)));
    for (const char* label : {"HudScoreLabel", "HudGoalLabel", "HudTimeLabel", "HudScissorsLabel"})
        b.place(placed(label, label, depth++, at(0, 0)));
    b.place(placed("Score", "HudScore", depth++, at(0, 0)));
    b.place(placed("Goal", "HudGoal", depth++, at(0, 0)));
    b.place(placed("Time", "HudTime", depth++, at(0, 0)));
    b.place(placed("Zerkles", "ZirkliuSkaitiklis", depth++,
                   at(hud::kScissorsAt.x, hud::kScissorsAt.y)));

    b.place(placed("sageatajos", "sageatajos", kButtons, at(hud::kFireAt.x, hud::kFireAt.y)));
    b.place(placed("sageatasus", "sageatasus", kButtons + 1, at(hud::kCutAt.x, hud::kCutAt.y)));

    depth = kCues;
    for (const char* cue : {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"})
        b.place(placed(cue, cue, depth++, at(0, 0)));

    b.place(placed("MadeIt", "tutorialascopy2", kBoards, at(0, 0)));
    b.place(placed("Lentele", "gameoverlentute", kBoards + 1, at(0, 0)));
    if (layout.level == kLastLevel) b.place(placed("finalas", "finalas", kBoards + 2, at(0, 0)));
    b.place(placed("GoalBe", "tutorialascopy", kBanner, at(0, 0)));
    lib.add(b.build());
}

}  // namespace

void addLevelScreens(SymbolLibrary& library) {
    for (const layouts::LevelLayout& layout : layouts::levelLayouts()) addLevel(library, layout);
}

}  // namespace bc::art::lvl
