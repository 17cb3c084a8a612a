/*
 * Translates controller buttons and browser button indexes into the game's inputs, and inputs to
 * and from their names. A browser index goes through standardPadButton and the result through
 * padInput, so index 0 becomes A and then Confirm. No state is kept between calls.
 */
#include "app/controls/input.h"

namespace bc::controls {

std::optional<Input> padInput(PadButton button) {
    switch (button) {
        case PadButton::A:
            return Input::Confirm;
        case PadButton::B:
            return Input::Cancel;
        case PadButton::Back:
            return Input::Back;
        case PadButton::Start:
            return Input::Enter;
        case PadButton::Up:
            return Input::Up;
        case PadButton::Down:
            return Input::Down;
        case PadButton::Left:
            return Input::Left;
        case PadButton::Right:
            return Input::Right;
        // X, Y, Guide and Other ask for nothing.
        default:
            return std::nullopt;
    }
}

PadButton standardPadButton(int index) {
    switch (index) {
        case 0:
            return PadButton::A;
        case 1:
            return PadButton::B;
        case 2:
            return PadButton::X;
        case 3:
            return PadButton::Y;
        case 8:
            return PadButton::Back;
        case 9:
            return PadButton::Start;
        case 12:
            return PadButton::Up;
        case 13:
            return PadButton::Down;
        case 14:
            return PadButton::Left;
        case 15:
            return PadButton::Right;
        case 16:
            return PadButton::Guide;
        default:
            // Takes 4 to 7, 10, 11, negative numbers and anything above 16, for which padInput
            // then yields nothing.
            return PadButton::Other;
    }
}

std::string_view inputName(Input input) {
    switch (input) {
        case Input::Up:
            return "Up";
        case Input::Down:
            return "Down";
        case Input::Left:
            return "Left";
        case Input::Right:
            return "Right";
        case Input::Next:
            return "Next";
        case Input::Previous:
            return "Previous";
        case Input::Enter:
            return "Enter";
        case Input::Confirm:
            return "Confirm";
        case Input::Cancel:
            return "Cancel";
        case Input::Back:
            return "Back";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "";
}

// Searches through inputName, so the two cannot differ in spelling; the match is exact, case
// included. A new Input must also join this list, or its name is not found.
std::optional<Input> inputNamed(std::string_view name) {
    for (Input in : {Input::Up, Input::Down, Input::Left, Input::Right, Input::Next,
                     Input::Previous, Input::Enter, Input::Confirm, Input::Cancel, Input::Back})
        if (inputName(in) == name) return in;
    return std::nullopt;
}

}  // namespace bc::controls
