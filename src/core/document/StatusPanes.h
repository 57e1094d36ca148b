#pragma once
// The texts of the two status bar panes a drawing document keeps current: the
// paper and the write group's scale, and the output magnification.
#include <cstdint>
#include <string>

namespace tarvo {

class CJwDoc;

struct PaneUpdate {
  enum class Action { Disable, LeaveUnchanged, Set } action = Action::Disable;
  std::string text;  // UTF-8, with Set
  friend bool operator==(const PaneUpdate&, const PaneUpdate&) = default;
};

// Pane kScalePane, for example "A3 , S = 1/100  ".
PaneUpdate ScalePaneText(bool isLoaded, std::int32_t paperCode, bool isSymbol, double writeGroupScale);
// Pane kOutputZoomPane, for example "出力倍率 70.00 %".
PaneUpdate OutputZoomPaneText(bool isLoaded, std::int32_t paperCode, double outZoom);

// The two panes for a document as it is now.
PaneUpdate ScalePaneOf(const CJwDoc& document);
PaneUpdate OutputZoomPaneOf(const CJwDoc& document);

}  // namespace tarvo
