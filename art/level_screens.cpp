// Levelis1..12: each level's layout of items over its background, with the claw, the
// field's borders, the HUD, the buttons, the cues and the boards on top.
#include <string>
#include <string_view>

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

// What every level shows over its field, back to front.
struct OnTop {
    const char* name;
    const char* symbol;
    int depth;
    Point at;
    bool lastLevelOnly;
};
const OnTop kOnTop[] = {
    {"Gaudytojas", "Gaudytojas", kClaw, {claw::kPivotX, claw::kPivotY}, false},
    {"PanelLeft", "HudPanelLeft", kHud, {0, 0}, false},
    {"PanelRight", "HudPanelRight", kHud + 1, {0, 0}, false},
    {"HudScoreLabel", "HudScoreLabel", kHud + 2, {0, 0}, false},
    {"HudGoalLabel", "HudGoalLabel", kHud + 3, {0, 0}, false},
    {"HudTimeLabel", "HudTimeLabel", kHud + 4, {0, 0}, false},
    {"HudScissorsLabel", "HudScissorsLabel", kHud + 5, {0, 0}, false},
    {"Score", "HudScore", kHud + 6, {0, 0}, false},
    {"Goal", "HudGoal", kHud + 7, {0, 0}, false},
    {"Time", "HudTime", kHud + 8, {0, 0}, false},
    {"Zerkles", "ZirkliuSkaitiklis", kHud + 9, hud::kScissorsAt, false},
    {"sageatajos", "sageatajos", kButtons, hud::kFireAt, false},
    {"sageatasus", "sageatasus", kButtons + 1, hud::kCutAt, false},
    {"AuksiokaGarsus2", "AuksiokaGarsus2", kCues, {0, 0}, false},
    {"TimeRodyti", "TimeRodyti", kCues + 1, {0, 0}, false},
    {"MoreSpeed", "MoreSpeed", kCues + 2, {0, 0}, false},
    {"ZirkliuRodymas", "ZirkliuRodymas", kCues + 3, {0, 0}, false},
    {"MadeIt", "tutorialascopy2", kBoards, {0, 0}, false},
    {"Lentele", "gameoverlentute", kBoards + 1, {0, 0}, false},
    {"finalas", "finalas", kBoards + 2, {0, 0}, true},
    {"GoalBe", "tutorialascopy", kBanner, {0, 0}, false},
};

void addLevel(SymbolLibrary& lib, const layouts::LevelLayout& layout) {
    SymbolBuilder b("Levelis" + std::to_string(layout.level));
    const std::string_view bg = layout.background;
    place(b, bg == "Fonas" ? "Fonas" : "Dangus", bg, kBackground);
    for (const layouts::Slot& s : layout.slots)
        place(b, "P" + std::to_string(s.slot), s.item, kItems + s.slot, at(s.x, s.y));
    int depth = kBorders;
    for (const Edge& e : kEdges)
        place(b, e.name, "Riba", depth++,
              at(e.box.x0, e.box.y0, 0, e.box.width() / 100, e.box.height() / 100));
    for (const OnTop& o : kOnTop)
        if (!o.lastLevelOnly || layout.level == kLastLevel)
            place(b, o.name, o.symbol, o.depth, at(o.at.x, o.at.y));
    addSymbol(lib, b);
}

}  // namespace

void addLevelScreens(SymbolLibrary& library) {
    for (const layouts::LevelLayout& layout : layouts::levelLayouts()) addLevel(library, layout);
}

}  // namespace bc::art::lvl
