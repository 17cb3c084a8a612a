// The screen art as the rules rely on it: names, frames, labels and children, cues that
// come back to rest, and buttons that take the pointer where they are drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "art/parts.h"
#include "platform/behaviour.h"
#include "platform/headless_services.h"
#include "platform/stage.h"

namespace {

using bc::SymbolKind;

constexpr int kEnd = 0;  // through the symbol's last frame

// One named child and the frames, first to last inclusive, on which it must be present. Left at
// the defaults, it must be there on the whole timeline.
struct Child {
    std::string name;
    std::string symbol;
    SymbolKind kind;
    int first = 1;
    int last = kEnd;
};

// What one symbol owes the rules. The frame bounds are inclusive. A label paired with 0 must exist
// but may stand on any frame; any other number fixes its frame.
struct Contract {
    std::string symbol;
    SymbolKind kind;
    int minFrames;
    int maxFrames;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<Child> children;
};

std::string levelName(int k) { return "Levelis" + std::to_string(k); }
std::string marketName(int k) { return "turgus" + std::to_string(k); }

void PrintTo(const Contract& c, std::ostream* os) { *os << c.symbol; }

std::vector<Contract> contracts() {
    const auto Clip = SymbolKind::Clip;
    const auto Button = SymbolKind::Button;
    const auto Text = SymbolKind::Text;
    // In the root, menustart lives on frame 1 only, while Zaidimas spans 4 and 5, the two frames
    // the menu moves its parent to. Both ways of leaving the menu therefore arrive at the same
    // child.
    std::vector<Contract> out = {
        {"AppRoot",
         Clip,
         5,
         5,
         {},
         {{"menustart", "menustart", Clip, 1, 1},
          {"Zaidimas", "Zaidimas", Clip, 4, 5},
          {"Etapai", "Etapai", Clip},
          {"isjunkt", "isjunkt", Button},
          {"ijunkt", "ijunkt", Button}}},
        {"menustart",
         Clip,
         1,
         1,
         {},
         {{"go", "go", Button},
          {"instruction", "instruction", Button},
          {"totorial", "totorial", Clip},
          {"Symbol7", "Symbol7", Clip}}},
        {"Symbol7", Clip, 1, 1, {}, {{"button_3", "button_3", Button}}},
        {"totorial", Clip, 40, 1000, {}, {}},
        {"ijunkt", Button, 1, 1, {}, {}},
        {"isjunkt", Button, 1, 1, {}, {}},
        {"Etapai", Clip, 1, 1, {}, {}},
        {"pirmas", Clip, 1, 1, {}, {}},
        {"GoldSound", Clip, 6, 1000, {}, {}},
        {"Many", Clip, 1, 1, {}, {{"kiek", "kiek", Text}}},
        {"debesis",
         Clip,
         12,
         1000,
         {{"defoult", 1},
          {"pasaga", 0},
          {"kolba", 0},
          {"kiausis", 0},
          {"sienas", 0},
          {"zerkles", 0},
          {"NoMany", 0}},
         {}},
        {"pergale",
         Clip,
         30,
         1000,
         {},
         {{"taska", "PergalePoints", Text, 1, kEnd}, {"asd", "PergalePanel", Clip, 2, kEnd}}},
        {"PergalePanel",
         Clip,
         1,
         1,
         {},
         {{"Again", "PergaleAgain", Button}, {"MoreGames", "PergaleMoreGames", Button}}},
    };
    // The campaign's timeline alternates levels and markets and ends on the victory board at frame
    // 24. The other children stay for all 24 frames.
    Contract campaign{"Zaidimas",
                      Clip,
                      24,
                      24,
                      {},
                      {{"Level", "LevelText", Text},
                       {"a", "LevelBadge", Clip},
                       {"pirmas", "pirmas", Clip},
                       {"pergale", "pergale", Clip, 24, 24}}};
    // Level k takes frame 2k - 1 and the market after it frame 2k: level 3 is on 5 and its market
    // on 6. Level 12 lands on 23 and has no market, which leaves 24 free for pergale.
    for (int k = 1; k <= 12; ++k) {
        campaign.children.push_back({levelName(k), levelName(k), Clip, 2 * k - 1, 2 * k - 1});
        if (k < 12) {
            campaign.children.push_back({marketName(k), marketName(k), Clip, 2 * k, 2 * k});
        }
    }
    out.push_back(campaign);
    // All eleven markets owe the same children, so a rule written for one works on the others.
    for (int k = 1; k <= 11; ++k) {
        out.push_back({marketName(k),
                       Clip,
                       1,
                       1,
                       {},
                       {{"Pasaga", "GoodPasaga", Clip},
                        {"Kolba", "GoodKolba", Clip},
                        {"Kiausis", "GoodKiausis", Clip},
                        {"Sienas", "GoodSienas", Clip},
                        {"Zerkles", "GoodZerkles", Clip},
                        {"debesis", "debesis", Clip},
                        {"GoldSound", "GoldSound", Clip},
                        {"button_2", "button_2", Button},
                        {"Score", "MarketMoney", Text}}});
    }
    for (const char* good :
         {"GoodPasaga", "GoodKolba", "GoodKiausis", "GoodSienas", "GoodZerkles"}) {
        // Frame 1 is the plain look and frame 2 the lifted one; the price holder Many has to be
        // present on both.
        out.push_back({good, Clip, 2, 2, {}, {{"Many", "Many", Clip}}});
    }
    return out;
}

bc::SymbolLibrary screenLibrary() {
    bc::SymbolLibrary library;
    bc::art::registerScreenArt(library);
    return library;
}

// Built on the first call and then shared, so pointers into its definitions stay usable for the
// whole run.
const bc::SymbolLibrary& library() {
    static const bc::SymbolLibrary lib = screenLibrary();
    return lib;
}

// The placements of `name` on a timeline, in frame order.
std::vector<const bc::Placement*> placementsOf(const bc::SymbolDef& def, const std::string& name) {
    // A timeline may place the same name several times over different frames, hence a list. The
    // pointers lead into the definition and last only as long as it does.
    std::vector<const bc::Placement*> out;
    for (const bc::Placement& p : def.children) {
        if (p.name == name) out.push_back(&p);
    }
    return out;
}

class SymbolStructure : public testing::TestWithParam<Contract> {};

// Reads definitions only and starts no clip. For each child it walks the whole timeline and counts
// the placements covering each frame: exactly one inside the promised range, none outside it. That
// catches a gap, two overlapping copies and a child that stays too long.
TEST_P(SymbolStructure, HasTheFramesLabelsAndChildrenTheRulesUse) {
    const Contract& want = GetParam();
    const bc::SymbolDef* def = library().find(want.symbol);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->kind, want.kind);
    const int frames = def->totalFrames();
    EXPECT_GE(frames, want.minFrames);
    EXPECT_LE(frames, want.maxFrames);
    for (const auto& [label, frame] : want.labels) {
        // Frames count from 1, so a result above 0 means that the label was found.
        const int at = def->frameOfLabel(label);
        EXPECT_GT(at, 0) << label;
        if (frame > 0) {
            EXPECT_EQ(at, frame) << label;
        }
    }
    for (const Child& child : want.children) {
        SCOPED_TRACE(child.name);
        const auto placements = placementsOf(*def, child.name);
        ASSERT_FALSE(placements.empty());
        // kEnd becomes the real length of this symbol, which may vary between minFrames and
        // maxFrames.
        const int last = child.last == kEnd ? frames : child.last;
        for (int f = 1; f <= frames; ++f) {
            int covering = 0;
            for (const bc::Placement* p : placements) {
                if (!p->covers(f, frames)) continue;
                ++covering;
                EXPECT_EQ(p->symbol, child.symbol) << "frame " << f;
            }
            // For menustart in the root, frame 1 must count 1 and frames 2 to 5 must count 0.
            EXPECT_EQ(covering, (f >= child.first && f <= last) ? 1 : 0) << "frame " << f;
        }
        const bc::SymbolDef* childDef = library().find(child.symbol);
        // Levels are the level art's; only their names matter here.
        if (child.symbol.rfind("Levelis", 0) == 0) continue;
        ASSERT_NE(childDef, nullptr) << child.symbol;
        EXPECT_EQ(childDef->kind, child.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SymbolStructure, testing::ValuesIn(contracts()),
                         [](const testing::TestParamInfo<Contract>& info) {
                             return info.param.symbol;
                         });

// Children that the rules change must keep one placement over the frames they move
// between, so that a frame move does not recreate them and lose what the rules wrote.
TEST(ScreenArt, StatefulChildrenKeepOnePlacementAcrossFrameMoves) {
    const struct {
        const char* symbol;
        const char* child;
    } cases[] = {{"AppRoot", "Zaidimas"},
                 {"Zaidimas", "Level"},
                 {"Zaidimas", "a"},
                 {"GoodPasaga", "Many"},
                 {"GoodZerkles", "Many"}};
    for (const auto& c : cases) {
        // One placement is stricter than full cover: two that meet end to end would pass the
        // timeline test and still swap the clip halfway.
        EXPECT_EQ(placementsOf(*library().find(c.symbol), c.child).size(), 1u)
            << c.symbol << "/" << c.child;
    }
    const bc::SymbolDef& root = *library().find("AppRoot");
    const auto on = placementsOf(root, "ijunkt");
    const auto off = placementsOf(root, "isjunkt");
    ASSERT_EQ(on.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    // The two sound buttons share one spot, and ijunkt has the higher depth, so it is the one in
    // front when the root appears.
    EXPECT_GT(on[0]->depth, off[0]->depth);
    EXPECT_DOUBLE_EQ(on[0]->transform.x, off[0]->transform.x);
    EXPECT_DOUBLE_EQ(on[0]->transform.y, off[0]->transform.y);
    const bc::SymbolDef& campaign = *library().find("Zaidimas");
    EXPECT_LT(placementsOf(campaign, "a")[0]->depth, placementsOf(campaign, "Level")[0]->depth);
}

// The two halves of the art share one library: neither may redefine the other's symbols,
// and every clip the screens place must be defined by one of them.
TEST(ScreenArt, FitsTogetherWithTheLevelArt) {
    // The level art goes into a library of its own, so a name used by both halves can be seen as a
    // clash.
    bc::SymbolLibrary levels;
    bc::art::registerLevelArt(levels);
    for (const auto& [name, def] : library().all()) {
        EXPECT_EQ(levels.find(name), nullptr) << name << " is defined twice";
        for (const bc::Placement& p : def.children) {
            EXPECT_TRUE(library().find(p.symbol) || levels.find(p.symbol))
                << name << " places " << p.symbol;
        }
    }
}

// The screens run on a stage of their own, with no rules attached.
class ScreenStage : public testing::Test {
protected:
    ScreenStage() : stage_(library(), behaviours_, services_.services()) {}

    // Adds the screen to the top of the stage under its symbol's name. Earlier screens stay, so a
    // test may show several.
    bc::ClipRef show(const std::string& symbol) {
        return stage_.createChild(stage_.top(), symbol, symbol);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage_.tick();
    }
    // Whether `clip` or anything inside it shows some text.
    bool showsText(const bc::ClipRef& clip) {
        const bc::Clip* c = clip.get();
        if (!c) return false;
        if (c->text && !c->text->style.text.empty()) return true;
        for (bc::ClipId k : c->children) {
            if (showsText(stage_.ref(k))) return true;
        }
        return false;
    }

    // The stage is built from the two members above it, so it has to be declared after them.
    bc::HeadlessServices services_;
    bc::BehaviourRegistry behaviours_;
    bc::Stage stage_;
};

TEST_F(ScreenStage, RestingCuesAndEmptyClipsDrawNothing) {
    for (const char* symbol : {"GoldSound", "pirmas", "Etapai"}) {
        bc::ClipRef clip = show(symbol);
        // Gives a clip that fails to stop on frame 1 time to run on. GoldSound has at least 6
        // frames, so three ticks would leave it visibly off its rest.
        ticks(3);
        EXPECT_EQ(clip.currentFrame(), 1) << symbol;
        EXPECT_FALSE(clip.bounds().has_value()) << symbol;
    }
}

// A cue played by the rules runs to its end and comes back to rest on its own.
TEST_F(ScreenStage, CuesPlayOutAndComeBackToRest) {
    bc::ClipRef gold = show("GoldSound");
    // Drops whatever was logged while the clip was created, so the count below covers this one
    // play.
    services_.clearLog();
    gold.gotoAndPlay(2);
    EXPECT_TRUE(gold.bounds().has_value());
    // One tick per frame is more than the way from frame 2 to the end and back to 1 needs.
    ticks(gold.totalFrames());
    EXPECT_EQ(gold.currentFrame(), 1);
    EXPECT_FALSE(gold.playing());
    EXPECT_FALSE(gold.bounds().has_value());
    int golds = 0;
    // The comparison adds 1 for a line that mentions gold and 0 otherwise. The total must be 1:
    // the cue sounds once, not again on its way back to rest.
    for (const std::string& line : services_.log()) golds += line.find("gold") != std::string::npos;
    EXPECT_EQ(golds, 1);

    bc::ClipRef cloud = show("debesis");
    EXPECT_EQ(cloud.frameLabel(), "defoult");
    cloud.gotoAndPlay("NoMany");
    // Seven ticks in, the message must still be running under its own label, so it cannot be a
    // single flash. currentLabel still names the stretch here, although the frame itself need not
    // carry the label.
    ticks(7);
    EXPECT_TRUE(cloud.playing());
    EXPECT_EQ(cloud.currentLabel(), "NoMany");
    ticks(cloud.totalFrames());
    EXPECT_EQ(cloud.frameLabel(), "defoult");
    EXPECT_FALSE(cloud.playing());
}

TEST_F(ScreenStage, CloudDescribesEveryGood) {
    bc::ClipRef cloud = show("debesis");
    std::vector<std::string> seen;
    for (const char* label : {"defoult", "pasaga", "kolba", "kiausis", "sienas", "zerkles"}) {
        cloud.gotoAndStop(label);
        EXPECT_EQ(cloud.frameLabel(), label);
        ASSERT_TRUE(showsText(cloud)) << label;
        // Joins the texts of the cloud's direct children into one string. The bar keeps the
        // borders between them, so \"ab\" and \"c\" do not look like \"a\" and \"bc\".
        std::string all;
        for (bc::ClipId k : cloud.get()->children) {
            if (const bc::Clip* c = stage_.get(k); c && c->text) all += c->text->style.text + "|";
        }
        // Compares with all the labels before it, the resting text included, so no two of the six
        // may read the same.
        for (const std::string& other : seen) EXPECT_NE(all, other) << label;
        seen.push_back(all);
    }
}

TEST_F(ScreenStage, TutorialRestsOnItsPictureAndLoopsWhilePlayed) {
    bc::ClipRef tutorial = show("totorial");
    ticks(2);
    EXPECT_EQ(tutorial.currentFrame(), 1);
    EXPECT_FALSE(tutorial.playing());
    tutorial.play();
    const int frames = tutorial.totalFrames();
    // Five ticks more than the length carry it past the end. Staying at 2 or above means that the
    // loop returns to frame 2 and leaves the resting picture out.
    for (int i = 0; i < frames + 5; ++i) {
        stage_.tick();
        ASSERT_GE(tutorial.currentFrame(), 2);
        ASSERT_TRUE(tutorial.playing());
    }
    // Stopping on frame 1 and playing again has to begin at frame 2, as when the pointer leaves
    // the instructions and comes back.
    tutorial.gotoAndStop(1);
    tutorial.play();
    stage_.tick();
    EXPECT_EQ(tutorial.currentFrame(), 2);
}

TEST_F(ScreenStage, VictoryBoardAnimatesInAndRests) {
    bc::ClipRef board = show("pergale");
    EXPECT_FALSE(board.child("asd"));
    ticks(1);
    EXPECT_TRUE(board.child("asd"));
    // Written as soon as the panel appears and read again on the last frame, so the points must
    // survive the whole entrance.
    board.child("taska").setText("1234");
    // The extra five ticks show that the board stays on its last frame and does not start over.
    ticks(board.totalFrames() + 5);
    EXPECT_EQ(board.currentFrame(), board.totalFrames());
    EXPECT_FALSE(board.playing());
    EXPECT_EQ(board.child("taska").text(), "1234");
}

// The point a player aims at: the middle of what the button draws.
struct Target {
    std::string screen;
    std::string path;
    int frame = 1;  // the screen's frame (victory: its resting frame)
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.screen << "/" << t.path; }

// ScreenStage already derives from testing::Test, so only the parameter half is added here;
// TestWithParam would bring in a second Test base.
class ButtonsTakeThePointer : public ScreenStage, public testing::WithParamInterface<Target> {};

TEST_P(ButtonsTakeThePointer, WhereTheyAreDrawn) {
    const Target& t = GetParam();
    bc::ClipRef screen = show(t.screen);
    if (t.frame != 1) {
        // A frame of -1 goes to the last frame, whatever its number.
        screen.gotoAndStop(t.frame > 0 ? t.frame : screen.totalFrames());
    }
    bc::ClipRef button = screen.path(t.path);
    ASSERT_TRUE(button) << t.path;
    int clicks = 0;
    stage_.onPointer(button.id(), bc::PointerEvent::Click, button.id(), "test", [&] { ++clicks; });
    const auto box = button.bounds();
    ASSERT_TRUE(box.has_value());
    // The whole button must lie inside an area 800 wide and 480 high, or part of it could not be
    // reached.
    EXPECT_GE(box->x0, 0);
    EXPECT_GE(box->y0, 0);
    EXPECT_LE(box->x1, 800);
    EXPECT_LE(box->y1, 480);
    const bc::Point middle{(box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2};
    stage_.tap(middle);
    EXPECT_EQ(clicks, 1);
    // Two misses, 4 units left of the box and 4 below it. For a box from 100 to 160 across and 40
    // to 80 down, the hit is at 130, 60 and the misses at 96, 60 and 130, 84. The count must stay
    // at 1.
    stage_.tap({box->x0 - 4, middle.y});
    stage_.tap({middle.x, box->y1 + 4});
    EXPECT_EQ(clicks, 1) << "taken outside what it draws";
}

std::vector<Target> targets() {
    // The root lists ijunkt alone, because isjunkt lies behind it on the same spot. The victory
    // buttons are tried on the board's last frame, after its entrance.
    std::vector<Target> out = {
        {"AppRoot", "ijunkt"},        {"menustart", "go"},
        {"menustart", "instruction"}, {"menustart", "Symbol7/button_3"},
        {"pergale", "asd/Again", -1}, {"pergale", "asd/MoreGames", -1},
    };
    // turgus1 stands for all the markets, which share one contract.
    for (const char* good : {"Pasaga", "Kolba", "Kiausis", "Sienas", "Zerkles", "button_2"}) {
        out.push_back({"turgus1", good});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonsTakeThePointer, testing::ValuesIn(targets()),
                         [](const testing::TestParamInfo<Target>& info) {
                             std::string name = info.param.screen + "_" + info.param.path;
                             // Test names may hold only letters, digits and underscores, so the
                             // slash of a path is replaced: menustart_Symbol7_button_3.
                             for (char& ch : name) {
                                 if (ch == '/') ch = '_';
                             }
                             return name;
                         });

TEST_F(ScreenStage, HighlightedGoodStillTakesThePointerAtItsEdge) {
    bc::ClipRef market = show("turgus3");
    for (const char* name : {"Pasaga", "Kolba", "Kiausis", "Sienas", "Zerkles"}) {
        bc::ClipRef good = market.child(name);
        const auto plain = good.bounds();
        good.gotoAndStop(2);
        const auto lit = good.bounds();
        // Both looks must draw something before their corners can be compared.
        ASSERT_TRUE(plain && lit);
        // The lifted look covers the plain one, so a pointer resting near the edge does not
        // flicker between the two.
        EXPECT_LE(lit->x0, plain->x0) << name;
        EXPECT_LE(lit->y0, plain->y0) << name;
        EXPECT_GE(lit->x1, plain->x1) << name;
        EXPECT_GE(lit->y1, plain->y1) << name;
        // Read while the good is on frame 2, so the price must still be there, with its sign at
        // the end, in the lifted look.
        EXPECT_EQ(good.child("Many").child("kiek").text().back(), '$');
    }
}

}  // namespace
