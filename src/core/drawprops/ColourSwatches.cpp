#include "core/drawprops/ColourSwatches.h"

#include "core/drawprops/DrawPropsControls.h"

namespace tarvo {
namespace {

namespace ids = drawprops_controls;

constexpr int kSwatchPens = 7;

// The colour a swatch shows, const or not with the set.
template <typename Set>
auto& ColourOf(Set& set, Swatch swatch) {
  switch (swatch.column) {
    case SwatchColumn::DisplayOnly:
      return set.WPenColorWOnly[swatch.pen];
    case SwatchColumn::Screen:
      return set.WPenColor[swatch.pen];
    case SwatchColumn::Print:
      return set.PPenColor[swatch.pen];
    case SwatchColumn::Background:
      break;
  }
  return set.WColorBK;
}

}  // namespace

std::optional<Swatch> SwatchOf(int controlId) {
  const auto inColumn = [controlId](int first) { return controlId >= first && controlId < first + kSwatchPens; };
  if (inColumn(ids::kDisplayOnlySwatchFirst))
    return Swatch{SwatchColumn::DisplayOnly, controlId - ids::kDisplayOnlySwatchFirst + 1};
  if (inColumn(ids::kScreenSwatchFirst)) return Swatch{SwatchColumn::Screen, controlId - ids::kScreenSwatchFirst + 1};
  if (inColumn(ids::kPrintSwatchFirst)) return Swatch{SwatchColumn::Print, controlId - ids::kPrintSwatchFirst + 1};
  if (controlId == ids::kBackgroundSwatch) return Swatch{SwatchColumn::Background, 0};
  return std::nullopt;
}

Colour SwatchColour(const DrawPropertySet& set, Swatch swatch) { return ColourOf(set, swatch); }

void SetSwatchColour(DrawPropertySet& set, Swatch swatch, Colour colour) { ColourOf(set, swatch) = colour; }

bool IsSwatchActive(const DrawPropertySet& set, Swatch swatch) {
  if (swatch.column != SwatchColumn::Print) return true;
  if (set.LPT_Black != 0) return false;
  return swatch.pen != kSwatchPens || set.hozyo7Flag != 0;
}

void CopyScreenToPrintColours(DrawPropertySet& set) {
  for (int pen = 1; pen <= kSwatchPens; ++pen) set.PPenColor[pen] = set.WPenColor[pen];
}

void CopyPrintToScreenColours(DrawPropertySet& set) {
  for (int pen = 1; pen <= kSwatchPens; ++pen) set.WPenColor[pen] = set.PPenColor[pen];
}

}  // namespace tarvo
