#pragma once
// Helpers shared by the draw property tests.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/drawprops/PropertySetStore.h"
#include "core/platform/TextCodec.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo::drawprops_testing {

// A codec whose conversions can be seen: Shift-JIS "x" is UTF-8 "[x]".
class BracketCodec : public TextCodec {
 public:
  std::string ToUtf8(std::string_view text) const override { return "[" + std::string(text) + "]"; }
  std::string FromUtf8(std::string_view text) const override {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
      return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
  }
};

// Gives a slot a title directly in the settings, as another program would.
inline void PutTitle(fixtures::MemorySettingsStore& settings, int slot, const std::string& title) {
  settings.sections[PropertySetStore::SectionOf(slot)]["Title"] = title;
}

// Titles every slot except the ones listed.
inline void FillSlotsExcept(fixtures::MemorySettingsStore& settings, std::initializer_list<int> free) {
  for (int slot = 0; slot < kPropertySetSlotCount; ++slot)
    if (std::find(free.begin(), free.end(), slot) == free.end()) PutTitle(settings, slot, "set" + std::to_string(slot));
}

// A set whose every field differs from the fresh and the default values.
inline DrawPropertySet SampleSet() {
  DrawPropertySet set;
  set.Title = "plan";
  set.PenWidth = {9, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 9};
  set.PenZoom = 1.5;
  set.StrFutosaAll = 2;
  set.StrZoomAll = 0.5;
  set.LPT_Black = 1;
  set.WViewWidthFlag = 1;
  set.hozyo7Flag = 1;
  set.TenWidth = 0.25;
  set.OutZoom = 75;
  set.PrintRect = 2;
  for (int pen = 0; pen < kPenCount; ++pen) {
    set.WPenColor[pen] = Rgb(pen, 0, 0);
    set.PPenColor[pen] = Rgb(0, pen, 0);
    set.WPenColorWOnly[pen] = Rgb(0, 0, pen);
  }
  set.PPenColor[3] = Rgb(0, 0, 255);
  set.WColorBK = Rgb(255, 255, 255);
  for (int k = 0; k < kTextKindCount; ++k) {
    set.FontName[k] = "face" + std::to_string(k);
    set.StrZoom[k] = k + 0.5;
    set.StrFutosa[k] = 400 + k;
    set.StrItalic[k] = k % 2;
  }
  return set;
}

}  // namespace tarvo::drawprops_testing
