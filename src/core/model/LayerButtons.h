#pragma once
// What the layer bars show and how they were pressed: the state of a group
// or layer button, and the mouse button a press came from.

namespace tarvo {

// Button states the layer bars show (hidden, display-only, editable, write).
enum class LayerButtonState : int { Hidden = 0, DisplayOnly = 1, Editable = 2, Write = 3 };

// The mouse button that pressed a bar button: a right press on a group or
// layer makes it the write one.
enum class MouseButton { Left, Right };

}  // namespace tarvo
