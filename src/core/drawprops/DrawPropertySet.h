#pragma once
// One named set of display and print properties, as loaded from and saved to
// a settings slot and edited by the draw property dialog. The members start
// at the fresh values: numbers 0, strings empty, PrintRect -1, colours black.
#include <array>
#include <cstdint>
#include <string>

#include "core/model/Colour.h"
#include "core/model/DisplayState.h"

namespace tarvo {

inline constexpr int kPropertySetSlotCount = 40;
// Only pens 1..6 carry a width in a set.
inline constexpr int kFirstSetPen = 1;
inline constexpr int kLastSetPen = 6;

struct DrawPropertySet {
  std::string Title;  // Shift-JIS
  // Indexed by pen; entries 0 and 7 are neither stored nor applied.
  std::array<double, kPenCount> PenWidth{};
  double PenZoom = 0;
  double StrFutosaAll = 0;
  double StrZoomAll = 0;
  std::int32_t LPT_Black = 0;
  std::int32_t WViewWidthFlag = 0;
  std::int32_t hozyo7Flag = 0;
  double TenWidth = 0;
  double OutZoom = 0;  // percent
  std::int32_t PrintRect = -1;
  std::array<Colour, kPenCount> WPenColor{};
  std::array<Colour, kPenCount> PPenColor{};
  std::array<Colour, kPenCount> WPenColorWOnly{};
  Colour WColorBK = 0;
  // Shift-JIS faces of text kinds 1..10; only the first 31 bytes are applied.
  std::array<std::string, kTextKindCount> FontName;
  std::array<double, kTextKindCount> StrZoom{};
  std::array<std::int32_t, kTextKindCount> StrFutosa{};
  std::array<std::int32_t, kTextKindCount> StrItalic{};
  std::string currentSetName;  // Shift-JIS

  friend bool operator==(const DrawPropertySet&, const DrawPropertySet&) = default;
};

}  // namespace tarvo
