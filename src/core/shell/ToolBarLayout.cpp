#include "core/shell/ToolBarLayout.h"

#include <array>

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

std::span<const int> StandardToolBarButtons() {
  static constexpr std::array<int, 15> buttons{
      kFileNew, kFileOpen, kFileSave,  kSeparator, kPrint,    kFilePrintPreview, kDrawProperties, kSeparator,
      kEditCut, kEditCopy, kEditPaste, kSeparator, kAppAbout, kHomePage,         kContextHelp};
  return buttons;
}

std::span<const int> MultiWindowToolBarButtons() {
  static constexpr std::array<int, 8> buttons{kEditMode,      kSingleBrowse, kSeparator,        kWindowTile,
                                              kWindowCascade, kSeparator,    kPreviousDocument, kNextDocument};
  return buttons;
}

std::span<const int> InPlaceToolBarButtons() {
  static constexpr std::array<int, 6> buttons{kEditCut, kEditCopy, kEditPaste, kSeparator, kAppAbout, kContextHelp};
  return buttons;
}

bool HasDropDown(int commandId) { return commandId == kDrawProperties || commandId == kSingleBrowse; }

int LayerBarButtonCommand(LayerBarKind kind, int buttonIndex) {
  const bool group = kind == LayerBarKind::Group;
  if (buttonIndex == 0) return group ? kAllLayerGroups : kAllLayers;
  if (buttonIndex < 2 || buttonIndex >= kLayerBarButtonCount) return kSeparator;
  return (group ? kLayerGroupFirst : kLayerFirst) + buttonIndex - 2;
}

int LayerButtonImage(int n, LayerButtonState state) {
  const int s = static_cast<int>(state);
  return s >= 1 ? (s - 1) * 16 + n : kHiddenImage;
}

std::string LayerBarTitle(LayerBarKind kind) { return kind == LayerBarKind::Group ? "ﾚｲﾔｰ ｸﾞﾙｰﾌﾟ" : "ﾚｲﾔｰ"; }

MouseButton RecordedButton(int recordedMessage) {
  return recordedMessage == kRightButtonDown ? MouseButton::Right : MouseButton::Left;
}

}  // namespace tarvo
