// A game controller plugged into the window, played through SDL's game controller API: a
// virtual controller stands in for one, under SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/common/game.h"
#include "app/common/screen.h"
#include "app/desktop/input_router.h"
#include "campaign/points_text.h"
#include "campaign/run_state.h"
#include "level/level.h"
#include "platform/headless_services.h"

namespace bc::desktop {
namespace {

// Plays the game through SDL events from a virtual controller and checks what reaches the stage.
// The fixture builds the game, then a router over its stage, then plugs the pad in. A press or a
// push sets the pad's state and pumps, which turns that state into events and hands them to the
// router. Ticks advance the stage and then refresh the controls, so the focus follows the screen
// now showing. The tests read the screen, the focus and the run state back after each input.
class Gamepad : public ::testing::Test {
protected:
    static HeadlessOptions arm() {
        HeadlessOptions o;
        o.cpu = "ARM";  // so the Back button is heard: it ends the app
        return o;
    }

    void SetUp() override {
        // Has to come before SDL_Init, which picks the video driver as it starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        game_ = std::make_unique<Game>(services_.services());
        // The router is built over the game's stage, so the game must exist first. Positions pass
        // through unchanged and the fullscreen hook does nothing.
        router_ = std::make_unique<InputRouter>(game_->stage(), overlays_,
                                                InputRouter::Hooks{[](double x, double y) {
                                                                       return Point{x, y};
                                                                   },
                                                                   [](double x, double y) {
                                                                       return Point{x, y};
                                                                   },
                                                                   [] {}});
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        // This handle is the test's own, for setting the virtual buttons and axes; the router
        // opens the controller for itself when it hears of the device.
        pad_ = SDL_JoystickOpen(index);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        // Delivers the event that announces the new device, so the controller is already open when
        // a test body starts.
        pump();
        tick();
    }

    void TearDown() override {
        // Taken down in the reverse order: the router before the game whose stage it was given,
        // and the pad and the game before SDL itself ends.
        router_.reset();
        if (pad_) {
            SDL_JoystickDetachVirtual(0);
            SDL_JoystickClose(pad_);
        }
        game_.reset();
        SDL_Quit();
    }

    // Every event SDL has, through the window's input router, as the window's loop does.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) router_->handle(e);
        router_->controls().update();
    }
    void button(SDL_GameControllerButton b) {
        // The press and the release are pumped separately because a virtual button holds only its
        // current state: set both before one poll and SDL would see no change.
        SDL_JoystickSetVirtualButton(pad_, b, SDL_PRESSED);
        pump();
        SDL_JoystickSetVirtualButton(pad_, b, SDL_RELEASED);
        pump();
    }
    void stick(double x, double y) {
        // Axes run from -1 to 1 here, so -0.9 becomes -29490. Both are set before the pump, and
        // the router gets them in one pass.
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767));
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767));
        pump();
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            stage().tick();
            router_->controls().update();
        }
    }
    Stage& stage() { return game_->stage(); }
    ScreenKind screen() { return screenShowing(stage()).kind; }
    std::string focused() {
        // An id the stage has no clip for gives an empty name, so a comparison fails instead of
        // reading through null.
        const Clip* c = stage().get(router_->controls().focused());
        return c ? c->name : "";
    }
    RunState& run() { return stage().find("AppRoot/Zaidimas").as<RunStateHolder>()->runState(); }

    // Declared first so that it is built before the game that uses it and destroyed after it.
    HeadlessServices services_{arm()};
    std::unique_ptr<Game> game_;
    std::vector<Overlay*> overlays_;
    std::unique_ptr<InputRouter> router_;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(Gamepad, StartStartsAGameAFiresAndBCuts) {
    ASSERT_EQ(router_->gamepads().count(), 1u) << "opened when it was plugged in";
    button(SDL_CONTROLLER_BUTTON_START);
    tick();
    ASSERT_EQ(screen(), ScreenKind::Level);
    Level* level = levelOnScreen(stage()).as<Level>();
    // Puts one in hand directly, without a visit to the market, so that B has something to use up:
    // the count goes from 1 to 0 below.
    run().KiekZirkliu = 1;
    levelOnScreen(stage()).child("Zerkles").gotoAndStop(2);
    tick(60);
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(level->TraukimoGreitis, 30);
    tick(2);
    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(level->Parviniok) << "cut";
    EXPECT_EQ(run().KiekZirkliu, 0);
    // The speed must be back at 0 before the next press, or the 30 expected from the D-pad could
    // be left over from A.
    tick(12);
    ASSERT_EQ(level->TraukimoGreitis, 0) << "back at rest";
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(level->TraukimoGreitis, 30) << "the D-pad's down fires too";
}

TEST_F(Gamepad, TheStickAndTheDPadMoveTheFocusAndStartPressesIt) {
    button(SDL_CONTROLLER_BUTTON_START);
    tick();
    levelOnScreen(stage()).child("Score").setText(pointsText(100));
    // Bounded, so a level that never leads to the market fails the assertion below and does not
    // hang the test.
    for (int i = 0; i < 1700 && screen() != ScreenKind::Market; ++i) tick();
    ASSERT_EQ(screen(), ScreenKind::Market);
    EXPECT_EQ(focused(), "button_2");
    button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(focused(), "Zerkles");
    stick(-0.9, 0.1);
    EXPECT_EQ(focused(), "Sienas");
    stick(-1, 0);
    EXPECT_EQ(focused(), "Sienas") << "held over: one step";
    // A push of 0.1 is close enough to the centre to count as letting go, which lets the next push
    // make a new step.
    stick(-0.1, 0);
    stick(-0.8, 0);
    EXPECT_EQ(focused(), "Kiausis") << "let go and pushed again: another";
    stick(0, 0);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "button_2");
    button(SDL_CONTROLLER_BUTTON_START);
    tick();
    EXPECT_EQ(screen(), ScreenKind::Level);
    EXPECT_EQ(stage().find("AppRoot/Zaidimas").currentFrame(), 3);
}

TEST_F(Gamepad, BackIsTheBackKeyAndAControllerUnpluggedIsLetGo) {
    SDL_JoystickDetachVirtual(0);
    // The member is emptied as the handle is closed, so TearDown will not close it a second time
    // if the test stops before a new pad is opened.
    SDL_JoystickClose(std::exchange(pad_, nullptr));
    pump();
    EXPECT_EQ(router_->gamepads().count(), 0u);

    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    pad_ = SDL_JoystickOpen(index);
    pump();
    EXPECT_EQ(router_->gamepads().count(), 1u);
    button(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(services_.exited());
}

}  // namespace
}  // namespace bc::desktop
