#pragma once
// What a player can ask of the game with keys or a controller, before the screen decides
// what it means: every front end turns its own keys and buttons into these.
#include <optional>
#include <string_view>

namespace bc::controls {

enum class Input {
    Up,
    Down,
    Left,
    Right,
    Next,      // Tab
    Previous,  // Shift+Tab
    Enter,     // Enter, a controller's Start
    Confirm,   // Space, a controller's A: fires in a level, presses the focused button
    Cancel,    // a controller's B: cuts in a level
    Back,      // Escape, the device's Back key, a controller's Back or Select
};

// The buttons of a controller in the common layout (A at the bottom of the four face
// buttons): SDL's game controllers and the browser's standard gamepads both use it.
enum class PadButton { A, B, X, Y, Back, Guide, Start, Up, Down, Left, Right, Other };

// What a controller button asks for; nothing for buttons the game leaves alone.
std::optional<Input> padInput(PadButton button);

// The browser's standard gamepad mapping: buttons[i] of a Gamepad whose mapping is
// "standard" (0 A, 1 B, 2 X, 3 Y, 8 Back/Select, 9 Start, 12..15 the D-pad, 16 Guide).
PadButton standardPadButton(int index);

std::string_view inputName(Input input);
std::optional<Input> inputNamed(std::string_view name);

}  // namespace bc::controls
