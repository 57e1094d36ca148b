#pragma once
// The colour swatches of the draw property dialog: which colour of the set
// each swatch shows, and when it is painted and opens the colour dialog.
#include <optional>

#include "core/drawprops/DrawPropertySet.h"

namespace tarvo {

enum class SwatchColumn { DisplayOnly, Screen, Print, Background };

struct Swatch {
  SwatchColumn column = SwatchColumn::Background;
  int pen = 0;  // 1..7; 0 for the background
};

// The swatch of a control id (1300..1306, 600..606, 700..706, 1060).
std::optional<Swatch> SwatchOf(int controlId);

Colour SwatchColour(const DrawPropertySet& set, Swatch swatch);
void SetSwatchColour(DrawPropertySet& set, Swatch swatch, Colour colour);
// Print swatches are blank and inert while black printing is on; the one of
// pen 7 also while pen 7's texts are not printed. All others always act.
bool IsSwatchActive(const DrawPropertySet& set, Swatch swatch);

// "Copy→" and "←Copy": colours of pens 1..7 between screen and print.
void CopyScreenToPrintColours(DrawPropertySet& set);
void CopyPrintToScreenColours(DrawPropertySet& set);

}  // namespace tarvo
