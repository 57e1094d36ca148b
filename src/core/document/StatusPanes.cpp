#include "core/document/StatusPanes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/document/CJwDoc.h"
#include "core/document/PaperSizes.h"

namespace tarvo {
namespace {

bool PaperCodeShown(std::int32_t paperCode) { return paperCode >= 0 && paperCode <= 15; }

std::string ScaleText(double x) {
  char text[64];
  if (x > 0.999) {
    // Truncated to an integer; huge scales are held at the int range instead of overflowing.
    const double whole = std::min(std::trunc(x), static_cast<double>(std::numeric_limits<int>::max()));
    std::snprintf(text, sizeof text, "1/%-5d", static_cast<int>(whole));
  } else if (x >= 0.001) {
    std::snprintf(text, sizeof text, "%4.0f/1", 1.0 / x);
  } else {
    return "-----";  // also a scale that is not a number
  }
  return text;
}

}  // namespace

PaneUpdate ScalePaneText(bool isLoaded, std::int32_t paperCode, bool isSymbol, double writeGroupScale) {
  if (!isLoaded) return {PaneUpdate::Action::Disable, {}};
  if (!PaperCodeShown(paperCode)) return {PaneUpdate::Action::LeaveUnchanged, {}};
  std::string prefix = " S = ";
  if (!isSymbol) prefix = std::string(PaperName(paperCode)) + " , S = ";
  return {PaneUpdate::Action::Set, prefix + ScaleText(writeGroupScale)};
}

PaneUpdate OutputZoomPaneText(bool isLoaded, std::int32_t paperCode, double outZoom) {
  if (!isLoaded) return {PaneUpdate::Action::Disable, {}};
  if (!PaperCodeShown(paperCode)) return {PaneUpdate::Action::LeaveUnchanged, {}};
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", outZoom * 100.0);
  return {PaneUpdate::Action::Set, std::string("出力倍率 ") + number + " %"};
}

PaneUpdate ScalePaneOf(const CJwDoc& document) {
  const LoadedDrawing& drawing = document.Drawing();
  return ScalePaneText(document.IsLoaded(), drawing.PaperCode(), drawing.FileKind() == jwc::kKindSymbol,
                       drawing.GroupScale()[document.Display().writeGroup]);
}

PaneUpdate OutputZoomPaneOf(const CJwDoc& document) {
  return OutputZoomPaneText(document.IsLoaded(), document.Drawing().PaperCode(), document.Display().OutZoom);
}

}  // namespace tarvo
