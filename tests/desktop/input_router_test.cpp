// Input from SDL events to the game: clicks from a press and a release on one clip, over
// and out as the pointer moves, a finger that leaves the pointer where it lifted, overlays
// served first, and the keys that belong to the window.
#include "app/desktop/input_router.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_services.h"

namespace bc::desktop {
namespace {

// Feeds hand-made SDL events straight into the input router and reads the outcome as lines in a
// log. Two buttons and a key listener on a small stage write the log, and taking it also empties
// it, so each comparison covers only what happened since the one before. Mouse positions are
// halved on the way to the stage, while finger positions are fractions of 800 by 480. The fake
// overlay answers as its flags tell it, so a test can choose whether input is taken, held back
// from the game or passed on.
class FakeOverlay : public Overlay {
public:
    bool shown() const override { return shown_; }
    bool pausesGame() const override { return pauses_; }
    void draw(DrawList&) const override {}
    bool pointer(PointerAction, Point) override {
        // Counted whether or not the overlay takes the event, which tells an overlay that was
        // offered input from one that was skipped.
        ++pointers_;
        return takes_;
    }
    bool key(controls::Input) override { return takes_; }
    bool shown_ = true, pauses_ = false, takes_ = false;
    int pointers_ = 0;
};

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        // Two 100×100 buttons side by side, the window twice the stage's size.
        SymbolBuilder button("Button");
        button.shape(Shape::rect(0, 0, 100, 100).filled(Color::rgb(0x3366cc)));
        library_.add(button.build());
        SymbolBuilder root("Root");
        // In stage units a covers 100 to 200 across and b covers 300 to 400, both 100 to 200 down.
        // In window positions that is 200 to 400 and 600 to 800 across.
        Placement a{"a", "Button", 1, 1, 0, Transform{100, 100}, {}, true};
        Placement b{"b", "Button", 2, 1, 0, Transform{300, 100}, {}, true};
        root.place(a).place(b);
        library_.add(root.build());
        stage_ = std::make_unique<Stage>(library_, registry_, services_.services());
        ClipRef r = stage_->start("Root", "Root");
        for (const char* name : {"a", "b"}) {
            ClipId id = r.child(name).id();
            // Each handler keeps its own copy of the name, since the handlers run after this loop
            // has ended.
            std::string n = name;
            stage_->onPointer(id, PointerEvent::Click, id, "t",
                              [this, n] { log_.push_back("click " + n); });
            stage_->onPointer(id, PointerEvent::Over, id, "t",
                              [this, n] { log_.push_back("over " + n); });
            stage_->onPointer(id, PointerEvent::Out, id, "t",
                              [this, n] { log_.push_back("out " + n); });
        }
        stage_->onStageKey(r.id(), "t",
                           [this](const KeyEvent& k) { log_.push_back("key " + keyName(k)); });
        // The router looks at the fixture's own overlay list, not a copy of it, so a test can
        // replace the contents later and the next event meets the new overlays.
        router_ = std::make_unique<InputRouter>(
            *stage_, overlays_,
            InputRouter::Hooks{[](double x, double y) {
                                   return Point{x / 2, y / 2};
                               },
                               [](double fx, double fy) {
                                   return Point{fx * 800, fy * 480};
                               },
                               [this] { log_.push_back("fullscreen"); }});
    }

    void mouse(Uint32 type, int wx, int wy) {
        SDL_Event e{};
        e.type = type;
        // SDL keeps motion and button events in different members of one union, so the position
        // has to go into the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = wx;
            e.motion.y = wy;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = wx;
            e.button.y = wy;
        }
        router_->handle(e);
    }
    // SDL gives touch positions as fractions of the window, so a test divides the stage point it
    // wants by 800 and 480.
    void finger(Uint32 type, float fx, float fy) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = fx;
        e.tfinger.y = fy;
        router_->handle(e);
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        router_->handle(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        router_->handle(e);
    }
    std::vector<std::string> take() { return std::exchange(log_, {}); }

    // The order matters: the stage is built from the three members above it and the router from
    // the stage, and destruction runs the other way.
    HeadlessServices services_;
    SymbolLibrary library_;
    BehaviourRegistry registry_;
    std::unique_ptr<Stage> stage_;
    std::vector<Overlay*> overlays_;
    std::unique_ptr<InputRouter> router_;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(Input, APressAndAReleaseOnOneClipClickIt) {
    mouse(SDL_MOUSEMOTION, 300, 300);  // stage (150, 150): on a
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    // The release is 10 window units from the press, at stage (155, 155), still on a: a click
    // needs the same clip, not the same point.
    mouse(SDL_MOUSEBUTTONUP, 310, 310);
    EXPECT_EQ(take(), (Log{"over a", "click a"}));
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    mouse(SDL_MOUSEMOTION, 700, 300);  // onto b
    mouse(SDL_MOUSEBUTTONUP, 700, 300);
    EXPECT_EQ(take(), (Log{"out a", "over b"})) << "pressed on a, released on b: no click";
}

TEST_F(Input, AMouseLeavingTheWindowLeavesTheClip) {
    mouse(SDL_MOUSEMOTION, 700, 300);
    window(SDL_WINDOWEVENT_LEAVE);
    EXPECT_EQ(take(), (Log{"over b", "out b"}));
}

TEST_F(Input, AFingerTapsWhereItTouchesAndThePointerStaysThere) {
    finger(SDL_FINGERDOWN, 150.0f / 800, 150.0f / 480);
    finger(SDL_FINGERUP, 150.0f / 800, 150.0f / 480);
    EXPECT_EQ(take(), (Log{"over a", "click a"}));
    ASSERT_TRUE(stage_->pointer());
    EXPECT_NEAR(stage_->pointer()->x, 150, 1e-3) << "the pointer stays where the finger lifted";
    EXPECT_EQ(stage_->hovered(), stage_->find("Root/a").id());
    // Lifting the first finger left the pointer on a, so a is left only now, when the second touch
    // moves the pointer to b.
    finger(SDL_FINGERDOWN, 350.0f / 800, 150.0f / 480);
    finger(SDL_FINGERUP, 350.0f / 800, 150.0f / 480);
    EXPECT_EQ(take(), (Log{"out a", "over b", "click b"}));
}

TEST_F(Input, OverlaysAreServedFirstAndAPausingOneKeepsEverythingFromTheGame) {
    FakeOverlay taker, pauser, hidden;
    taker.takes_ = true;
    pauser.pauses_ = true;
    hidden.shown_ = false;
    hidden.takes_ = true;
    overlays_ = {&hidden};
    mouse(SDL_MOUSEMOTION, 300, 300);
    EXPECT_EQ(take(), (Log{"over a"})) << "a hidden overlay takes nothing";
    EXPECT_EQ(hidden.pointers_, 0);

    overlays_ = {&taker};
    // The pointer still rests on a from the motion above, so without the overlay these would log a
    // click on a and the Enter key.
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    mouse(SDL_MOUSEBUTTONUP, 300, 300);
    key(SDLK_RETURN);
    EXPECT_EQ(take(), Log{}) << "the overlay took them";

    overlays_ = {&pauser};
    // This overlay does not take the motion, yet neither the out from a nor the over on b is
    // logged, because pausing alone holds input back.
    mouse(SDL_MOUSEMOTION, 700, 300);
    key(SDLK_RETURN);
    EXPECT_EQ(pauser.pointers_, 1) << "offered to the overlay";
    EXPECT_EQ(take(), Log{}) << "but a paused game gets nothing";
    EXPECT_TRUE(router_->gamePaused());
}

TEST_F(Input, KeysOfTheWindowStayWithIt) {
    key(SDLK_RETURN);
    key(SDLK_DOWN, KMOD_NONE, true);  // held down: repeats are not presses
    key(SDLK_ESCAPE);
    key(SDLK_F11);
    // With Alt held, Enter belongs to the window, so the log has one Enter from the plain press
    // and a second fullscreen, after the one from F11.
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(take(), (Log{"key Enter", "key Back", "fullscreen", "fullscreen"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(router_->quitRequested());
    router_->handle(quit);
    EXPECT_TRUE(router_->quitRequested());
}

TEST_F(Input, WindowEventsDecideTheAbsenceAndAskForAPicture) {
    EXPECT_TRUE(router_->takePresentRequest()) << "the first picture";
    // Taking the request clears it, so a second call is false until a window event asks again, as
    // the loss of focus does below.
    EXPECT_FALSE(router_->takePresentRequest());
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(router_->presence().away());
    EXPECT_TRUE(router_->takePresentRequest());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(router_->presence().away());
}

}  // namespace
}  // namespace bc::desktop
