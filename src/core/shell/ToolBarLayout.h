#pragma once
// The buttons of the application's tool bars, in order (0 is a separator), and
// the layer bars' buttons and image rule.
#include <span>
#include <string>

#include "core/model/LayerButtons.h"

namespace tarvo {

inline constexpr int kSeparator = 0;

// Tool bar resource 128 (the standard bar) and 131 (the multi-window bar).
std::span<const int> StandardToolBarButtons();
std::span<const int> MultiWindowToolBarButtons();
// Tool bar resource 4: the standard bar of a drawing edited in place.
std::span<const int> InPlaceToolBarButtons();
// The buttons of those bars that open a drop-down menu.
bool HasDropDown(int commandId);

enum class LayerBarKind { Group, Layer };

inline constexpr int kLayerBarButtonCount = 18;  // ALL, separator, 0-F
inline constexpr int kLayerBarImageCount = 50;
inline constexpr int kAllImage = 48;
inline constexpr int kHiddenImage = 49;
inline constexpr int kLayerBarImageWidth = 16;
inline constexpr int kLayerBarImageHeight = 15;

// The command of button index (0 ALL, 1 separator, 2 + n the group or layer n).
int LayerBarButtonCommand(LayerBarKind kind, int buttonIndex);
// The image of group or layer n (0-15) in a state: (state - 1) x 16 + n, or the blank image when hidden.
int LayerButtonImage(int n, LayerButtonState state);

// The bars' window texts.
std::string LayerBarTitle(LayerBarKind kind);

// What a layer bar records of its last press: the button-down message numbers.
inline constexpr int kLeftButtonDown = 513;
inline constexpr int kRightButtonDown = 516;
MouseButton RecordedButton(int recordedMessage);

}  // namespace tarvo
