/*
 * Keeps a table of open controllers keyed by SDL instance id and turns their events into game
 * inputs. Plugging in adds an entry and unplugging closes and erases it; button and axis events
 * are looked up there first, so those from a controller not in the table give no input. Buttons
 * pass through the name mapping, stick movement through the state kept for each pad.
 */
#include "app/desktop/gamepads.h"

namespace bc::desktop {

controls::PadButton padButton(Uint8 b) {
    using controls::PadButton;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        default:
            return PadButton::Other;
    }
}

Gamepads::~Gamepads() {
    // The table owns the handles, so whatever is still plugged in at the end is closed here.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad.controller);
}

std::optional<controls::Input> Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // The event names a device index; everything after it names an instance.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            // A controller that fails to open is never listed, so its later events are ignored.
            if (!c) break;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (open_.count(id))
                SDL_GameControllerClose(c);  // reported twice (present at start and added)
            else
                open_[id].controller = c;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(e.cdevice.which);
            if (it == open_.end()) break;
            SDL_GameControllerClose(it->second.controller);
            open_.erase(it);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (!open_.count(e.cbutton.which)) break;
            return controls::padInput(padButton(e.cbutton.button));
        case SDL_CONTROLLERAXISMOTION: {
            auto it = open_.find(e.caxis.which);
            if (it == open_.end()) break;
            Pad& pad = it->second;
            // SDL's axis values run from -32768 to 32767, so full right or down gives exactly 1
            // and full left or up a hair beyond -1.
            const double v = e.caxis.value / 32767.0;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad.x = v;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad.y = v;
            else
                break;
            // An event carries one axis only; the other keeps its last value in pad, so the stick
            // is judged on both together.
            return pad.stick.move(pad.x, pad.y);
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace bc::desktop
