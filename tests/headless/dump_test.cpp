// The shape of a dump: every key in its place, values read from the runtime and the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace bc::testing {
namespace {

using Json = nlohmann::ordered_json;

// Collects the member names in the order they are stored. The dump is parsed into an ordered JSON
// type that keeps the order of the text, so comparing this list checks the position of a key as
// well as its presence.
std::vector<std::string> keys(const Json& j) {
    std::vector<std::string> out;
    for (const auto& item : j.items()) out.push_back(item.key());
    return out;
}

// The exact key order of a clip's dump. "text" is left out because it appears just on clips that
// have a text, and "platform" because the top alone adds it; a key added to the dump must be added
// here at the same position.
const std::vector<std::string> kClipKeys = {
    "name", "symbol", "frame",    "totalFrames", "label", "currentLabel", "playing", "visible",
    "x",    "y",      "rotation", "height",      "stage", "bounds",       "fields",  "children"};

class DumpTest : public SessionTest {};

TEST_F(DumpTest, TheWholeDisplayIsTheTopWithThePlatformCounters) {
    ok("tick 3");
    // An empty path means the top of the display, and "/" must give the same dump.
    Json top = dump("");
    std::vector<std::string> want = kClipKeys;
    want.push_back("platform");
    EXPECT_EQ(keys(top), want);
    EXPECT_EQ(top, dump("/"));

    const Json& p = top["platform"];
    EXPECT_EQ(keys(p),
              (std::vector<std::string>{"tick", "volume", "exited", "focus", "tickHandlers",
                                        "stageKeyHandlers", "appKeyHandlers"}));
    EXPECT_EQ(p["tick"], 3);
    EXPECT_EQ(p["volume"], 1.0);
    EXPECT_EQ(p["exited"], false);
    EXPECT_TRUE(p["focus"].is_null());
    // The handler counts are compared with the stage's own counters instead of fixed numbers, so
    // the test still holds when the game registers more or fewer handlers.
    Stage& s = session->stage();
    EXPECT_EQ(p["tickHandlers"], s.tickHandlerCount());
    EXPECT_EQ(p["stageKeyHandlers"], s.stageKeyHandlerCount());
    EXPECT_EQ(p["appKeyHandlers"], s.appKeyHandlerCount());

    // Focus is set by clip id but dumped as a path, and it is null until something has it.
    s.setFocus(at("AppRoot/menustart").id());
    EXPECT_EQ(dump("")["platform"]["focus"], "AppRoot/menustart");
}

TEST_F(DumpTest, ChildrenAreListedBackToFrontInEveryClip) {
    ok("tick");  // the sound button now stands in front of the root
    Json top = dump("");
    // Asserted, not expected: front() and back() on an empty array would be undefined.
    ASSERT_GE(top["children"].size(), 2u);
    EXPECT_EQ(top["children"].front()["name"], "AppRoot");
    EXPECT_EQ(top["children"].back()["name"], "ijunkt");

    Stage& s = session->stage();
    // Visits the live clip tree and the dumped one in step, recursing through the std::function so
    // that the lambda can call itself. A failed ASSERT returns from the current call alone, so one
    // bad clip ends its own branch while its siblings are still compared.
    std::function<void(ClipId, const Json&)> walk = [&](ClipId id, const Json& clip) {
        const Clip* c = s.get(id);
        ASSERT_TRUE(c);
        EXPECT_EQ(clip["name"], c->name);
        EXPECT_EQ(clip.contains("text"), c->text.has_value()) << c->name;
        // The sizes must agree before the loop, since it indexes the dumped children by the live
        // count.
        ASSERT_EQ(clip["children"].size(), c->children.size()) << c->name;
        for (std::size_t i = 0; i < c->children.size(); ++i)
            walk(c->children[i], clip["children"][i]);
    };
    walk(s.top(), top);
}

TEST_F(DumpTest, AClipCarriesItsFramesDisplayAndPlace) {
    startGame();
    std::string tongs = std::string(kLevel1) + "/Gaudytojas/Sniuras/Znyples";
    Json j = dump(tongs);
    EXPECT_EQ(keys(j), kClipKeys);
    ClipRef ref = at(tongs);
    Stage& s = session->stage();
    EXPECT_EQ(j["name"], "Znyples");
    EXPECT_EQ(j["symbol"], "Znyples");
    EXPECT_EQ(j["frame"], ref.currentFrame());
    EXPECT_EQ(j["totalFrames"], ref.totalFrames());
    EXPECT_EQ(j["playing"], ref.playing());
    EXPECT_EQ(j["visible"], true);
    // Dumped numbers are rounded to six decimals, which moves them by at most 0.0000005, so a
    // tolerance of 1e-6 accepts the rounding and little else.
    EXPECT_NEAR(j["x"].get<double>(), ref.x(), 1e-6);
    EXPECT_NEAR(j["y"].get<double>(), ref.y(), 1e-6);
    EXPECT_NEAR(j["rotation"].get<double>(), ref.rotation(), 1e-6);
    EXPECT_NEAR(j["height"].get<double>(), ref.height(), 1e-6);
    // "stage" holds the place where the clip's own point (0, 0) lands on the stage, unlike "x" and
    // "y", which are the clip's own position values.
    Point origin = s.localToStage(ref.id(), {0, 0});
    EXPECT_NEAR(j["stage"][0].get<double>(), origin.x, 1e-6);
    EXPECT_NEAR(j["stage"][1].get<double>(), origin.y, 1e-6);
    auto box = s.stageBounds(ref.id());
    ASSERT_TRUE(box);
    // Four numbers, with the box's x0 first and its y1 last; the size is asserted because the
    // lines below index into it.
    ASSERT_EQ(j["bounds"].size(), 4u);
    EXPECT_NEAR(j["bounds"][0].get<double>(), box->x0, 1e-6);
    EXPECT_NEAR(j["bounds"][3].get<double>(), box->y1, 1e-6);

    s.setVisible(ref.id(), false);
    EXPECT_EQ(dump(tongs)["visible"], false);
    // A marker draws nothing, so it has no box.
    EXPECT_TRUE(dump(tongs + "/Znyples2")["bounds"].is_null());
}

TEST_F(DumpTest, LabelsAreNullWhereAFrameHasNone) {
    startGame();
    std::string item = std::string(kLevel1) + "/P1";
    std::string claw = std::string(kLevel1) + "/Gaudytojas";
    // "label" names the exact frame the clip stands on, while "currentLabel" names the last label
    // reached at or before it. Both are null here because no label has been passed yet.
    EXPECT_TRUE(dump(claw)["label"].is_null());
    EXPECT_TRUE(dump(claw)["currentLabel"].is_null());
    at(claw).gotoAndStop("sauna");
    EXPECT_EQ(dump(claw)["label"], "sauna");
    // If sauna is on frame n, vynioja is on n + 1, so n + 2 has no label of its own and "label"
    // turns null while "currentLabel" stays vynioja.
    at(claw).gotoAndStop(at(claw).currentFrame() + 2);  // past vynioja, on an unlabelled frame
    EXPECT_TRUE(dump(claw)["label"].is_null());
    EXPECT_EQ(dump(claw)["currentLabel"], "vynioja");
    at(item).gotoAndStop("tuscia");
    EXPECT_EQ(dump(item)["label"], "tuscia");
}

TEST_F(DumpTest, TextFieldsCarryTheirTextAndGameClipsTheirFields) {
    startGame();
    Json level = dump(kLevel1);
    // A clip without text lacks the key altogether; it is not written as null.
    EXPECT_FALSE(level.contains("text"));
    EXPECT_EQ(level["fields"]["KiekVistu"], 17);
    EXPECT_EQ(level["fields"]["Timeris"], 1440);
    // The names start at P1 in index 0, so index 9 is P10. The size is asserted first because of
    // that index.
    ASSERT_EQ(level["fields"]["Priesai"].size(), 17u);
    EXPECT_EQ(level["fields"]["Priesai"][9], "P10");
    EXPECT_EQ(dump("AppRoot/Zaidimas")["fields"]["Score"], 0);
    EXPECT_EQ(dump("AppRoot/Zaidimas")["fields"]["Pasaga"], false);
    // The text stays a string even when it looks like a number.
    EXPECT_EQ(dump(std::string(kLevel1) + "/Goal")["text"], "65");
    // A clip without behaviour still has an (empty) fields object.
    Json tongs = dump(std::string(kLevel1) + "/Gaudytojas/Sniuras/Znyples");
    EXPECT_TRUE(tongs["fields"].is_object());
}

TEST_F(DumpTest, NumbersLoseTheirFloatNoise) {
    startGame();
    std::string claw = std::string(kLevel1) + "/Gaudytojas/Sniuras";
    // The sum is 0.30000000000000004 in a double and must be written as 0.3. The tiny negative x
    // would round to minus zero and must be written as 0.0.
    at(claw).setRotation(0.1 + 0.2);
    at(claw).setX(-1e-12);
    CommandResult r = ok("dump " + claw);
    ASSERT_EQ(r.output.size(), 1u);
    // Checks the raw text, because a parsed -0.0 would compare equal to 0.0. The colon in front
    // rules out a minus sign, and the comma behind rules out further digits.
    EXPECT_THAT(r.output[0], ::testing::HasSubstr("\"x\":0.0,"));
    EXPECT_THAT(r.output[0], ::testing::HasSubstr("\"rotation\":0.3,"));
}

}  // namespace
}  // namespace bc::testing
