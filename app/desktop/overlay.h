#pragma once
// Something the window shows over the game: the "Paused" note now, the desktop services'
// cards and dialogs later. Shown overlays are drawn in the order they were added, over the
// game, and offered input before it, top-most first.
#include "app/controls/input.h"
#include "platform/clip.h"
#include "platform/geometry.h"
#include "render/draw_list.h"

namespace bc::desktop {

enum class PointerAction { Move, Down, Up };

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool shown() const = 0;
    // While a shown overlay asks for it, no tick reaches the game and no input either.
    virtual bool pausesGame() const { return false; }
    // Adds its look in stage coordinates.
    virtual void draw(DrawList& out) const = 0;
    // Input in stage coordinates; true when the overlay took it and the game gets nothing.
    virtual bool pointer(PointerAction /*action*/, Point /*stagePoint*/) { return false; }
    virtual bool key(controls::Input /*input*/) { return false; }
    // Real time passing, for overlays that change on their own (a close button that
    // becomes active after two seconds).
    virtual void advance(double /*seconds*/) {}
};

}  // namespace bc::desktop
