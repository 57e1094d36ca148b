#include "core/document/DisplayStateBytes.h"

#include <algorithm>
#include <cstring>

#include "core/model/LittleEndian.h"

namespace tarvo {
namespace {

// Walks the block field by field in one order for both directions, so the
// layout is written down once.
template <bool Encode, typename Context, typename Byte>
void Walk(Context& c, Byte* block) {
  std::size_t at = 0;
  auto field = [&](auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (Encode) {
      StoreLE<T>(block + at, value);
    } else {
      value = LoadLE<T>(block + at);
    }
    at += sizeof(T);
  };
  auto fields = [&](auto& array) {
    for (auto& v : array) field(v);
  };
  auto gap = [&](std::size_t n) { at += n; };
  auto window = [&](auto& w) {
    field(w.xmin);
    field(w.ymax);
    field(w.xmax);
    field(w.ymin);
  };

  field(c.clientRect.left);
  field(c.clientRect.top);
  field(c.clientRect.right);
  field(c.clientRect.bottom);  // 16
  field(c.OutZoom);            // 24
  fields(c.PenWidth);          // 88
  field(c.PenZoom);
  field(c.StrFutosaAll);
  field(c.StrZoomAll);  // 112
  fields(c.WPenColor);  // 144
  fields(c.PPenColor);  // 176
  field(c.WColorBK);
  field(c.writeGroup);
  field(c.LPT_Black);
  field(c.WViewWidthFlag);  // 192
  window(c.viewWindow);     // 224
  field(c.hozyo7Flag);
  gap(4);                    // 232
  field(c.TenWidth);         // 240
  fields(c.WPenColorWOnly);  // 272
  field(c.reserved);         // 276
  for (auto& face : c.FontName) {
    if constexpr (Encode) {
      std::memcpy(block + at, face.data(), kFontNameLength);
    } else {
      std::memcpy(face.data(), block + at, kFontNameLength);
      face[kFontNameLength - 1] = 0;  // a face always ends within its field
    }
    at += kFontNameLength;
  }                     // 596
  gap(4);               // 600
  fields(c.StrZoom);    // 680
  fields(c.StrItalic);  // 720
  fields(c.StrFutosa);  // 760
  field(c.PrintRect);   // 764
  gap(4);
}

}  // namespace

DisplayStateBytes EncodeDisplayState(const DisplayState& state) {
  DisplayStateBytes bytes{};
  DisplayState copy = state;
  Walk<true>(copy, bytes.data());
  return bytes;
}

void DecodeDisplayState(std::span<const std::uint8_t, jwc::kDisplayStateLength> bytes, DisplayState& state) {
  Walk<false>(state, bytes.data());
}

void OverlayDisplayState(std::span<const std::uint8_t> bytes, DisplayState& state) {
  DisplayStateBytes block = EncodeDisplayState(state);
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  DecodeDisplayState(block, state);
}

}  // namespace tarvo
