#pragma once
// The display properties a drawing document keeps between passes: what a
// property set applies and the draw property dialog edits (pen colours and
// widths, fonts, magnifications, background), with the client rectangle, the
// write group and the view window. A container stores exactly these fields,
// in this order, as its 768-byte display state.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/model/Colour.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

inline constexpr int kPenCount = 8;
inline constexpr int kTextKindCount = 10;
inline constexpr std::size_t kFontNameLength = 32;

struct ClientRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

struct DisplayState {
  // The values of a new document, before any property set.
  DisplayState();

  ClientRect clientRect;  // the client area of the last screen pass, in logical units
  double OutZoom = 0.7;
  std::array<double, kPenCount> PenWidth;
  double PenZoom = 1.0;
  double StrFutosaAll = 1.0;
  double StrZoomAll = 1.0;
  std::array<Colour, kPenCount> WPenColor;
  std::array<Colour, kPenCount> PPenColor;
  Colour WColorBK = Rgb(0, 0, 0);
  std::int32_t writeGroup = 0;
  std::int32_t LPT_Black = 1;
  std::int32_t WViewWidthFlag = 0;
  DrawingWindow viewWindow;
  std::int32_t hozyo7Flag = 0;
  double TenWidth = 1.0;
  std::array<Colour, kPenCount> WPenColorWOnly;
  std::int32_t reserved = 0;
  // Font faces of text kinds 1..10 (index 0 is kind 1), NUL-terminated Shift-JIS.
  std::array<std::array<char, kFontNameLength>, kTextKindCount> FontName;
  std::array<double, kTextKindCount> StrZoom;
  std::array<std::int32_t, kTextKindCount> StrItalic;
  std::array<std::int32_t, kTextKindCount> StrFutosa;
  std::int32_t PrintRect = 2;
};

}  // namespace tarvo
