// The level art as the rules find it: symbols with their frames and labels, the level's
// children in drawing order, clips that rest drawing nothing, loops that keep looping,
// cues that sound and come back to rest, and buttons that take a tap where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/art/level_field.h"

namespace bc::arttest {
namespace {

// One catalogue row. The frame bounds are inclusive, so an exact count is written as two equal
// numbers, and each label is paired with the frame it must stand on.
struct ExpectedSymbol {
    std::string symbol;
    SymbolKind kind;
    int minFrames, maxFrames;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<std::string> children;  // present on frame 1
};

void PrintTo(const ExpectedSymbol& s, std::ostream* os) { *os << s.symbol; }

std::vector<ExpectedSymbol> expectedSymbols() {
    const auto Clip = SymbolKind::Clip, Button = SymbolKind::Button;
    std::vector<ExpectedSymbol> out = {
        {"Gaudytojas", Clip, 8, 99, {{"sauna", 2}, {"vynioja", 3}}, {"Korpusas", "Sniuras"}},
        {"Korpusas", Clip, 1, 1, {}, {}},
        {"Sniuras", Clip, 1, 1, {}, {"Virve", "Znyples", "Zirkles"}},
        {"Virve", Clip, 1, 1, {}, {}},
        {"Znyples", Clip, 1, 1, {}, {"Znyples2", "Znyples3"}},
        {"ZnyplesTaskas", Clip, 1, 1, {}, {}},
        {"zirkleskurioskerpa", Clip, 11, 11, {}, {}},
        {"Riba", Clip, 1, 1, {}, {}},
        {"ZirkliuSkaitiklis", Clip, 6, 6, {}, {}},
        {"sageatajos", Button, 1, 1, {}, {}},
        {"sageatasus", Button, 1, 1, {}, {}},
        {"tutorialascopy", Clip, 44, 44, {}, {}},
        {"tutorialascopy2", Clip, 65, 65, {{"grok", 2}}, {}},
        {"gameoverlentute", Clip, 52, 52, {}, {}},
        {"finalas", Clip, 52, 52, {}, {}},
        {"Symbol2", Clip, 1, 1, {}, {"Again", "MoreGames", "taska"}},
        {"Symbol2copydddd", Clip, 1, 1, {}, {"Again", "MoreGames", "taska"}},
        {"TusciaVista", Clip, 1, 1, {}, {}},
        {"Fonas", Clip, 1, 1, {}, {}},
        {"Strutis", Clip, 66, 66, {{"tuscia", 66}}, {"vista"}},
    };
    // These four share one shape: at least 12 frames, no labels or children the rules look up. The
    // 99 is only a ceiling.
    for (const char* cue : {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"})
        out.push_back({cue, Clip, 12, 99, {}, {}});
    for (const char* item : {"Priesas1", "Priesas2", "Visciukas", "KiausisVienas", "Diezevesa",
                             "Kitkavesa", "Medisvesas"})
        out.push_back({item, Clip, 2, 2, {{"tuscia", 2}}, {"vista"}});
    for (const char* body : {"VistaPriesas1", "VistaPriesas2", "VistaStrutis", "VistaVisciukas",
                             "VistaKiausis", "VistaDeze", "VistaKitka", "VistaMedis"})
        out.push_back({body, Clip, 2, 99, {}, {}});
    // Level 1 has Fonas as its backdrop, so the numbered skies begin at 2.
    for (int n = 2; n <= 12; ++n) out.push_back({"Dangus" + std::to_string(n), Clip, 1, 1, {}, {}});
    return out;
}

class SymbolArt : public ::testing::TestWithParam<ExpectedSymbol> {};

// The kind is read from the definition, while frames, labels and children are read from a running
// clip, the way the rules meet them.
TEST_P(SymbolArt, HasItsFramesLabelsAndChildren) {
    const ExpectedSymbol& want = GetParam();
    const SymbolDef* def = levelLibrary().find(want.symbol);
    // Stops here on a missing symbol, before the lines below read the definition or start a clip
    // from it.
    ASSERT_NE(def, nullptr) << want.symbol << " is missing";
    EXPECT_EQ(def->kind, want.kind);
    ArtStage art;
    ClipRef clip = art.start(want.symbol);
    EXPECT_GE(clip.totalFrames(), want.minFrames);
    EXPECT_LE(clip.totalFrames(), want.maxFrames);
    for (const auto& [label, frame] : want.labels) {
        clip.gotoAndStop(label);
        EXPECT_EQ(clip.currentFrame(), frame) << "label " << label;
    }
    // The label jumps above may have left the clip on another frame, and the listed children are
    // promised for frame 1.
    clip.gotoAndStop(1);
    for (const std::string& child : want.children)
        EXPECT_TRUE(clip.child(child)) << want.symbol << " lacks " << child << " on frame 1";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SymbolArt, ::testing::ValuesIn(expectedSymbols()),
                         [](const auto& info) { return info.param.symbol; });

// ---- the level clips

int slotCount(int level) { return level == 2 ? 22 : level == 3 ? 18 : 17; }

// Names of the direct children in list order, which the layer test takes as back to front. Unnamed
// clips stay in as empty strings, so the positions still count them.
std::vector<std::string> childNames(const ClipRef& clip) {
    std::vector<std::string> names;
    for (ClipId id : clip.get()->children) names.push_back(clip.stage()->ref(id).name());
    return names;
}

class LevelClip : public ::testing::TestWithParam<int> {
protected:
    LevelField field{GetParam()};
};

// Checks order between layers but not inside one. Each layer's first member must come after the
// last member of the layer before: if P1 to P17 end at position 17, the nearest border must be at
// 18 or later.
TEST_P(LevelClip, HoldsItsChildrenBackToFront) {
    const int level = GetParam();
    std::vector<std::vector<std::string>> layers{{level == 1 ? "Fonas" : "Dangus"}};
    std::vector<std::string> slots;
    for (int n = 1; n <= slotCount(level); ++n) slots.push_back("P" + std::to_string(n));
    layers.push_back(slots);
    layers.push_back({"R1", "R2", "R3", "R4"});
    layers.push_back({"Gaudytojas"});
    layers.push_back({"Score", "Goal", "Time", "Zerkles"});
    layers.push_back({"sageatajos", "sageatasus"});
    layers.push_back({"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas"});
    std::vector<std::string> boards{"MadeIt", "Lentele"};
    if (level == 12) boards.push_back("finalas");
    layers.push_back(boards);
    layers.push_back({"GoalBe"});

    const std::vector<std::string> names = childNames(field.level());
    // A name that is absent gives names.size(), one past the last valid position; the checks below
    // use that value to mean missing.
    auto position = [&names](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    // Starting at -1 lets the first layer stand at position 0.
    long previousLayerEnd = -1;
    for (const auto& layer : layers) {
        // Both start outside the valid range, so the first name found replaces them whatever its
        // position.
        long first = static_cast<long>(names.size()), last = -1;
        for (const std::string& n : layer) {
            long p = position(n);
            ASSERT_LT(p, static_cast<long>(names.size())) << n << " is missing";
            first = std::min(first, p);
            last = std::max(last, p);
        }
        EXPECT_GT(first, previousLayerEnd) << layer.front() << " is drawn too far back";
        previousLayerEnd = last;
    }
    // The final board must be on level 12 and on no other level, so this fails both when it is
    // missing there and when it turns up elsewhere.
    EXPECT_EQ(position("finalas") < static_cast<long>(names.size()), level == 12);
    // Pins the slot count from above. LevelField reads slots until a number is missing, so one
    // slot too many would join the items unnoticed.
    EXPECT_FALSE(field.level().child("P" + std::to_string(slotCount(level) + 1)));
    for (const char* text : {"Score", "Goal", "Time"})
        EXPECT_TRUE(field.level().child(text).get()->text) << text << " is not a text field";
}

TEST_P(LevelClip, RestingBoardsAndCuesDrawNothing) {
    ClipRef level = field.level();
    for (const char* name : {"AuksiokaGarsus2", "TimeRodyti", "MoreSpeed", "ZirkliuRodymas",
                             "MadeIt", "Lentele", "finalas"}) {
        // Skips finalas on the levels that lack it. A missing cue or board is not reported here
        // but by the layer test above.
        if (ClipRef c = level.child(name)) {
            EXPECT_FALSE(c.bounds()) << name;
        }
    }
    EXPECT_FALSE(level.child("Gaudytojas").child("Sniuras").child("Zirkles").bounds());
    ClipRef banner = level.child("GoalBe");
    banner.gotoAndStop(44);
    EXPECT_FALSE(banner.bounds()) << "the goal banner rests on frame 44 all level";
    for (const ClipRef& item : field.items()) {
        // On this frame the item's vista is a different symbol, so the child is looked up again
        // after the jump instead of being kept from before it.
        item.gotoAndStop("tuscia");
        EXPECT_FALSE(item.bounds()) << item.name() << " emptied still has a box";
        EXPECT_EQ(item.child("vista").symbol(), "TusciaVista");
    }
}

TEST_P(LevelClip, ButtonsTakeATapWhereTheyAreDrawn) {
    Stage& stage = field.stage();
    ClipRef level = field.level();
    // The banner is the frontmost layer. On frame 44 it draws nothing, so it cannot lie over the
    // arrows.
    level.child("GoalBe").gotoAndStop(44);
    for (const char* name : {"sageatajos", "sageatasus"}) {
        ClipRef button = level.child(name);
        int taps = 0;
        stage.onPointer(button.id(), PointerEvent::Click, button.id(), "tap", [&taps] { ++taps; });
        // Taps the button's own origin, so that point has to lie inside the area that takes the
        // pointer.
        stage.tap({button.x(), button.y()});
        EXPECT_EQ(taps, 1) << name;
    }
}

// Look-only parts (scenery, eyelids, glints) are unnamed clips inside their owner's box:
// without them every named clip of the field has the same bounds, for grabbing and dumps.
TEST_P(LevelClip, LookOnlyPartsLeaveEveryNamedBoxAsItWas) {
    Stage& stage = field.stage();
    ClipRef level = field.level();
    std::vector<ClipId> named, unnamed;
    // Sorts every descendant into one of the two lists, parents before their children. The whole
    // tree is walked before anything is released, because a release changes the lists being
    // walked.
    std::function<void(ClipId)> walk = [&](ClipId id) {
        for (ClipId k : stage.get(id)->children) {
            (stage.get(k)->name.empty() ? unnamed : named).push_back(k);
            walk(k);
        }
    };
    walk(level.id());
    // Without any unnamed clip nothing would be removed, and the comparison below would pass
    // without testing anything.
    ASSERT_FALSE(unnamed.empty());
    std::vector<std::optional<Box>> before;
    // before[i] belongs to named[i]; the loop after the releases relies on the two lists staying
    // in step.
    for (ClipId id : named) before.push_back(stage.stageBounds(id));
    for (ClipId id : unnamed) stage.release(id);
    for (std::size_t i = 0; i < named.size(); ++i) {
        const auto after = stage.stageBounds(named[i]);
        ASSERT_EQ(before[i].has_value(), after.has_value()) << stage.pathOf(named[i]);
        // Two absent boxes count as a match and leave no corners to compare.
        if (!after) continue;
        EXPECT_DOUBLE_EQ(before[i]->x0, after->x0) << stage.pathOf(named[i]);
        EXPECT_DOUBLE_EQ(before[i]->y0, after->y0) << stage.pathOf(named[i]);
        EXPECT_DOUBLE_EQ(before[i]->x1, after->x1) << stage.pathOf(named[i]);
        EXPECT_DOUBLE_EQ(before[i]->y1, after->y1) << stage.pathOf(named[i]);
    }
}

// The upper end of Range is excluded, so this runs levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelClip, ::testing::Range(1, 13),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// ---- animation as it plays

TEST(LevelArtAnimation, BodiesLoopTheirIdleFramesAndTheirStruggle) {
    for (const char* name : {"VistaPriesas1", "VistaPriesas2", "VistaStrutis", "VistaVisciukas",
                             "VistaKiausis", "VistaDeze", "VistaKitka", "VistaMedis"}) {
        ArtStage art;
        ClipRef body = art.start(name);
        // A second copy is sent to the label to learn its frame, so the body under test keeps
        // playing from its own start.
        ClipRef probe = art.start(name);
        probe.gotoAndStop("pagauna");
        const int struggle = probe.currentFrame();
        // The catalogue allows a body at most 99 frames, so 120 ticks carry it past the end of
        // either loop, where a missing jump back would show.
        for (int t = 0; t < 120; ++t) {
            art.stage().tick();
            ASSERT_LT(body.currentFrame(), struggle) << name << " idles into its struggle";
        }
        body.gotoAndPlay("pagauna");
        for (int t = 0; t < 120; ++t) {
            art.stage().tick();
            ASSERT_GE(body.currentFrame(), struggle) << name << " stops struggling";
            ASSERT_TRUE(body.playing()) << name;
        }
    }
}

TEST(LevelArtAnimation, CuesSoundOnFrameTwoAndComeBackToRest) {
    const std::pair<const char*, const char*> cues[] = {{"AuksiokaGarsus2", "points"},
                                                        {"TimeRodyti", "time"},
                                                        {"MoreSpeed", "strength"},
                                                        {"ZirkliuRodymas", "scissors"}};
    for (const auto& [name, sound] : cues) {
        // Built by hand instead of through ArtStage, which keeps its services private, because
        // this test has to read the log.
        HeadlessServices services;
        BehaviourRegistry none;
        Stage stage(levelLibrary(), none, services.services());
        ClipRef cue = stage.start(name, name);
        // One tick is enough to show that a new cue holds still: a playing one would already be on
        // frame 2.
        stage.tick();
        EXPECT_EQ(cue.currentFrame(), 1) << name << " does not rest on frame 1";
        cue.gotoAndPlay(2);
        // No tick comes between the jump and this check, so the sound must be logged by entering
        // frame 2 itself.
        EXPECT_EQ(services.log().back(), std::string("sound: ") + sound);
        EXPECT_TRUE(cue.bounds()) << name << " shows no pop-up";
        // Ends as soon as the cue is back on frame 1. The tick limit turns a cue that never
        // returns into a failure instead of an endless loop.
        for (int t = 0; t < cue.totalFrames() && cue.currentFrame() != 1; ++t) stage.tick();
        EXPECT_EQ(cue.currentFrame(), 1) << name;
        EXPECT_FALSE(cue.playing()) << name;
    }
}

TEST(LevelArtAnimation, ScissorsCounterStopsOnEveryFrame) {
    ArtStage art;
    ClipRef counter = art.start("ZirkliuSkaitiklis");
    art.stage().tick();
    EXPECT_EQ(counter.currentFrame(), 1);
    for (int f = 2; f <= 6; ++f) {
        counter.play();  // nudged on, it moves one frame and stops there
        // The first tick makes the move and the second proves the stop. Without a stop on frame 2,
        // the counter would already stand on 3.
        art.stage().tick();
        art.stage().tick();
        EXPECT_EQ(counter.currentFrame(), f);
        EXPECT_FALSE(counter.playing());
    }
}

TEST(LevelArtAnimation, TheClawRestsUntilFiredAndKeepsItsRopeAndBodyWhileReeling) {
    ArtStage art;
    ClipRef claw = art.start("Gaudytojas");
    EXPECT_FALSE(claw.playing()) << "a new claw waits at rest";
    EXPECT_EQ(claw.currentFrame(), 1);
    ClipRef rope = claw.child("Sniuras");
    ClipRef body = claw.child("Korpusas");
    // Any angle other than the placed one would do; it marks this rope, so a fresh copy made by a
    // frame change would be noticed.
    rope.setRotation(33);
    claw.gotoAndPlay("vynioja");
    // As many ticks as frames is enough to pass the end. With 8 frames the reel covers 3 to 8, six
    // frames, so 8 ticks must include a jump back, and that jump may not land on 1 or 2.
    for (int t = 0; t < claw.totalFrames(); ++t) {
        art.stage().tick();
        ASSERT_GE(claw.currentFrame(), 3) << "reeling never shows the rest or firing look";
    }
    EXPECT_TRUE(claw.playing());
    // Equal ids mean that the clips lived through the frame changes. Recreated ones would lose the
    // angle and length set on them.
    EXPECT_EQ(claw.child("Sniuras").id(), rope.id());
    EXPECT_EQ(claw.child("Korpusas").id(), body.id());
    EXPECT_DOUBLE_EQ(rope.rotation(), 33);
    EXPECT_DOUBLE_EQ(rope.child("Znyples").y(), 100);
    EXPECT_DOUBLE_EQ(rope.child("Virve").height(), 100);
}

TEST(LevelArtAnimation, BoardsCarryTheirFieldsWhereTheRulesWriteThem) {
    ArtStage art;
    ClipRef banner = art.start("tutorialascopy");
    banner.gotoAndStop(2);
    ASSERT_TRUE(banner.child("GoalBe"));
    // Written once on frame 2 and then read on each frame up to 43. If the field were placed anew
    // on the way, it would return with its own text.
    banner.child("GoalBe").setText("445");
    for (int f = 3; f <= 43; ++f) {
        banner.gotoAndStop(f);
        ASSERT_EQ(banner.child("GoalBe").text(), "445") << "the goal is lost on frame " << f;
    }
    for (const char* name : {"gameoverlentute", "finalas"}) {
        ClipRef board = art.start(name);
        EXPECT_FALSE(board.child("asd")) << name << " shows its panel at rest";
        board.gotoAndStop(2);
        ASSERT_TRUE(board.child("asd")) << name;
        // A non-null text member is what tells a text field from an ordinary clip, so this checks
        // that the points can be written there.
        EXPECT_TRUE(board.path("asd/taska").get()->text) << name;
        for (int f = 3; f <= 52; ++f) {
            board.gotoAndStop(f);
            EXPECT_TRUE(board.path("asd/Again")) << name << " frame " << f;
        }
    }
    ClipRef last = art.start("finalas");
    last.gotoAndStop(2);
    // This field sits directly on the board, besides the one inside the asd panel.
    EXPECT_TRUE(last.child("taska")) << "the final board shows the points itself";
}

}  // namespace
}  // namespace bc::arttest
