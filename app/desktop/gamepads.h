#pragma once
// Game controllers through SDL's game controller API: each one plugged in is opened, its
// buttons and its left stick read as the game's inputs (the D-pad and the stick as the
// arrows, A, B, Start and Back as app/controls says).
#include <SDL.h>

#include <map>
#include <optional>

#include "app/controls/input.h"
#include "app/controls/stick.h"

namespace bc::desktop {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Controller events: plugging in and out is handled here; a button press or a stick
    // pushed over gives the input it means.
    std::optional<controls::Input> handle(const SDL_Event& e);
    std::size_t count() const { return open_.size(); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        double x = 0, y = 0;  // the left stick, -1..1
        controls::Stick stick;
    };
    std::map<SDL_JoystickID, Pad> open_;
};

// SDL's name for a button in the common layout.
controls::PadButton padButton(Uint8 sdlButton);

}  // namespace bc::desktop
