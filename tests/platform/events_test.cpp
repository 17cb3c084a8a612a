#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

// The squares are 50 by 50: go covers x 200 to 250 and other covers x 300 to 350, both from y 200
// to 250. The cover starts in the corner, clear of both.
class Events : public RuntimeTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");
        root.frames(2);
        root.place(placed("menu", "Menu", 1, 1, 1));
        root.place(placed("cover", "Square", 5, 1, 0, Transform{0, 0, 0, 1, 1}));
        root.place(placed("label", "Label", 6, 1, 0));
        add(root);
        SymbolBuilder menu("Menu");
        menu.place(placed("go", "Square", 1, 1, 0, Transform{200, 200, 0, 1, 1}));
        menu.place(placed("other", "Square", 2, 1, 0, Transform{300, 200, 0, 1, 1}));
        add(menu);
        SymbolBuilder sq("Square", SymbolKind::Button);
        sq.shape(Shape::rect(0, 0, 50, 50).filled(Color::rgb(0x00ff00)));
        add(sq);
        SymbolBuilder label("Label");
        TextStyle t;
        t.text = "hello";
        // The text box lies in front of both buttons, so the taps below also prove that text lets
        // them through.
        t.box = {0, 0, 800, 480};
        label.text(t);
        add(label);
    }
};

TEST_F(Events, SubscribingTwiceHasNoFurtherEffectAndOffIsHarmless) {
    ClipRef root = start("Root");
    int calls = 0;
    EXPECT_TRUE(stage().onTick(root.id(), "step", [&] { ++calls; }));
    // The owner and name are already taken, so the first handler stays. Had the second replaced
    // it, the tick would count 100; had both been kept, 101.
    EXPECT_FALSE(stage().onTick(root.id(), "step", [&] { calls += 100; }));
    stage().offTick(root.id(), "absent");
    stage().tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage().tickHandlerCount(), 1u);
    stage().offTick(root.id(), "step");
    stage().offTick(root.id(), "step");
    stage().tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, AClickThatReleasesTheClipOwningTheHandlerIsSafe) {
    ClipRef root = start("Root");
    ClipRef menu = root.child("menu");
    ClipRef go = menu.child("go");
    int after = 0;
    // The menu owns this handler, and running it releases the menu, so the handler and what it
    // captured must outlive the call.
    stage().onPointer(go.id(), PointerEvent::Click, menu.id(), "go", [&, root] {
        root.gotoAndStop(2);  // releases the menu and the button being clicked
        ++after;              // the handler's owner still exists until the event ends
    });
    // Root owns this one and survives the frame change. It is the loss of the target that stops
    // it; otherwise the count would be 11.
    stage().onPointer(go.id(), PointerEvent::Click, root.id(), "later", [&] { after += 10; });
    stage().dispatch(go.id(), PointerEvent::Click);
    EXPECT_EQ(after, 1) << "handlers of a released target do not run";
    EXPECT_FALSE(menu);
    EXPECT_FALSE(go);
    stage().dispatch(go.id(), PointerEvent::Click);  // a stale handle gets nothing
    EXPECT_EQ(after, 1);
}

TEST_F(Events, HandlersMaySubscribeAndUnsubscribeDuringDispatch) {
    ClipRef root = start("Root");
    std::vector<std::string> calls;
    // Removal takes effect at once, so b loses its turn in the same tick, while c, added during
    // the tick, waits for the next one. On the second tick a subscribes c again, which changes
    // nothing, and c runs once.
    stage().onTick(root.id(), "a", [&] {
        calls.push_back("a");
        stage().offTick(root.id(), "b");
        stage().onTick(root.id(), "c", [&] { calls.push_back("c"); });
    });
    stage().onTick(root.id(), "b", [&] { calls.push_back("b"); });
    stage().tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    stage().tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "c"}));
}

TEST_F(Events, HiddenClipsAndClipsUnderHiddenAncestorsGetNoPointerEvents) {
    ClipRef root = start("Root");
    ClipRef go = root.path("menu/go");
    int clicks = 0;
    stage().onPointer(go.id(), PointerEvent::Click, go.id(), "c", [&] { ++clicks; });
    go.setVisible(false);
    // Dispatching straight to the clip skips the search by position, so visibility has to be
    // checked here too.
    stage().dispatch(go.id(), PointerEvent::Click);
    go.setVisible(true);
    root.child("menu").setVisible(false);
    // The button itself is visible again; the hidden menu above it is enough to silence it.
    stage().dispatch(go.id(), PointerEvent::Click);
    stage().tap({210, 210});
    EXPECT_EQ(clicks, 0);
    root.child("menu").setVisible(true);
    stage().tap({210, 210});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, TapGoesToTheTopMostListeningClipAndMovesHover) {
    ClipRef root = start("Root");
    ClipRef go = root.path("menu/go");
    ClipRef other = root.path("menu/other");
    ClipRef cover = root.child("cover");  // a square at 0,0 in front of the menu
    std::vector<std::string> got;
    // The tag is captured by value because the handlers run after this call has returned; the list
    // is shared by reference so that the order across clips shows.
    auto listen = [&](ClipRef c, const char* tag) {
        stage().onPointer(c.id(), PointerEvent::Click, c.id(), "c",
                          [&got, tag] { got.push_back(std::string(tag) + " click"); });
        stage().onPointer(c.id(), PointerEvent::Over, c.id(), "o",
                          [&got, tag] { got.push_back(std::string(tag) + " over"); });
        stage().onPointer(c.id(), PointerEvent::Out, c.id(), "x",
                          [&got, tag] { got.push_back(std::string(tag) + " out"); });
    };
    listen(go, "go");
    listen(other, "other");
    stage().tap({210, 210});
    // Hover leaves the old button before it enters the new one, and both come before the click.
    stage().tap({310, 210});
    EXPECT_EQ(got, (std::vector<std::string>{"go over", "go click", "go out", "other over",
                                             "other click"}))
        << "text fields in front do not block";
    got.clear();
    cover.setPosition({200, 200});  // a non-listening shape in front blocks, as a finger sees it
    // The cover now takes the tap without having a handler. Hover still leaves the other button,
    // but go gets neither an over nor a click.
    stage().tap({210, 210});
    EXPECT_EQ(got, (std::vector<std::string>{"other out"}));
}

TEST_F(Events, KeysGoToTheApplicationThenTheDisplayAndFocusCanBeCleared) {
    ClipRef root = start("Root");
    std::vector<std::string> got;
    // The stage handler is subscribed first on purpose: the application still hears the key first,
    // so the order does not come from subscribing.
    stage().onStageKey(root.id(), "s",
                       [&](const KeyEvent& k) { got.push_back("stage " + keyName(k)); });
    stage().onAppKey(root.id(), "a",
                     [&](const KeyEvent& k) { got.push_back("app " + keyName(k)); });
    KeyEvent down;
    ASSERT_TRUE(parseKey("Down", down));
    stage().keyDown(down);
    EXPECT_EQ(got, (std::vector<std::string>{"app Down", "stage Down"}));
    KeyEvent bad;
    EXPECT_FALSE(parseKey("Hyper", bad));
    // A letter is accepted in lower case and named in upper case.
    EXPECT_TRUE(parseKey("q", bad));
    EXPECT_EQ(keyName(bad), "Q");
    stage().setFocus(root.id());
    EXPECT_EQ(stage().focus(), root.id());
    stage().clearFocus();
    EXPECT_FALSE(stage().focus().valid());
}

TEST_F(Events, TextFieldsKeepTheirText) {
    ClipRef root = start("Root");
    ClipRef label = root.child("label");
    EXPECT_EQ(label.text(), "hello");
    label.setText("65");
    EXPECT_EQ(label.text(), "65");
}

TEST(Services, SeededRandomIsReproducibleAndTakesForcedValuesFirst) {
    SeededRandom a(7), b(7), c(8);
    double first = a.next();
    // Equal seeds must give equal draws, as a replay with the same seed depends on it.
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
    // The range is half open: 0 may occur, 1 may not.
    for (int i = 0; i < 10000; ++i) {
        double v = a.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    // Forced values come out in the order given, ahead of further draws.
    a.force({0.25, 0.95});
    EXPECT_EQ(a.next(), 0.25);
    EXPECT_EQ(a.next(), 0.95);
}

TEST(Services, HeadlessServicesRecordEachCallAsALine) {
    HeadlessOptions o;
    o.cpu = "ARM";
    HeadlessServices h(o);
    Services& s = h.services();
    s.trace.line("");
    s.trace.line("Mouse \"clicked\"");
    s.sound.setVolume(0);
    s.rating.init("", "Rate my App", "msg");
    s.ads.subscribeReceived("onAdReceived", [&] { s.ads.show(); });
    // The repeated name adds neither a second log line nor a second handler, so one received ad
    // gives one "ads: show".
    s.ads.subscribeReceived("onAdReceived", [&] { s.ads.show(); });
    h.adReceived();
    s.app.exitApp();
    // Asking for the processor family returns the option set above and leaves no line in the log.
    EXPECT_EQ(s.app.cpuFamily(), "ARM");
    EXPECT_EQ(h.log(),
              (std::vector<std::string>{"trace: \"\"", "trace: \"Mouse \\\"clicked\\\"\"",
                                        "volume: 0", "rating: init \"\" \"Rate my App\" \"msg\"",
                                        "ads: subscribe", "ads: show", "exit"}));
    EXPECT_EQ(
        GameSettings{}.moreGamesUrl(),
        "https://moregames.example.com/?utm_source=app&utm_medium=moregames&utm_campaign=Telvori");
}

}  // namespace
}  // namespace bc::testing
