#pragma once
// Whether the player is with the window: it is away while the window is minimised,
// hidden or without the keyboard focus, and the game waits meanwhile.
#include <SDL.h>

namespace bc::desktop {

class Presence {
public:
    // One SDL_WINDOWEVENT_* code; the others leave it as it was.
    void windowEvent(Uint8 event);
    bool away() const { return unfocused_ || minimised_; }

private:
    bool unfocused_ = false;
    bool minimised_ = false;
};

}  // namespace bc::desktop
