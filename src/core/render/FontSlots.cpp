#include "core/render/FontSlots.h"

#include <algorithm>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

// "ＭＳ ゴシック" in code page 932, the face every slot starts with.
constexpr std::string_view kInitialFace = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr std::int32_t kMarkWeight = 400;

}  // namespace

FontSlots::FontSlots(Surface& surface) : surface_(surface) {
  for (FontSpec& logFont : fonts_) {
    std::copy(kInitialFace.begin(), kInitialFace.end(), logFont.face.begin());
  }
}

FontSlots::~FontSlots() { Release(); }

void FontSlots::SetOrdinaryFace(std::string_view name, bool vertical) {
  FontSpec& logFont = fonts_[kOrdinary];
  logFont.face.fill(0);
  std::size_t at = 0;
  if (vertical) logFont.face[at++] = '@';
  const std::string_view fitted = CutShiftJis(name, logFont.face.size() - 1 - at);
  std::copy(fitted.begin(), fitted.end(), logFont.face.begin() + static_cast<std::ptrdiff_t>(at));
}

bool FontSlots::CreateFirst() {
  if (!Create(kOrdinary)) return false;
  previous_ = surface_.SelectFont(created_[kOrdinary]);
  selected_ = kOrdinary;
  return true;
}

bool FontSlots::CreateNeeded(bool singleByteMarks, bool doubleByteMarks) {
  const FontSpec& ordinary = fonts_[kOrdinary];
  const std::int32_t markHeight = ordinary.height / 10 + ordinary.height / 2;
  const auto prepareMark = [&](int slot, std::int32_t width) {
    FontSpec& mark = fonts_[slot];
    mark.face = ordinary.face;
    mark.escapement = ordinary.escapement;
    mark.orientation = ordinary.orientation;
    mark.height = markHeight;
    mark.width = width;
    mark.weight = kMarkWeight;
    mark.italic = false;
  };
  if (created_[kOrdinary] == 0 && !Create(kOrdinary)) return false;
  if (singleByteMarks && created_[kSingleByteMark] == 0) {
    prepareMark(kSingleByteMark, ordinary.width);
    if (!Create(kSingleByteMark)) return false;
  }
  if (doubleByteMarks && created_[kDoubleByteMark] == 0) {
    prepareMark(kDoubleByteMark, ordinary.width / 2);
    if (!Create(kDoubleByteMark)) return false;
  }
  return true;
}

void FontSlots::Select(int slot) {
  if (selected_ == slot) return;
  surface_.SelectFont(created_[slot]);
  selected_ = slot;
}

void FontSlots::Release() {
  if (selected_ >= 0) surface_.SelectFont(previous_);
  selected_ = -1;
  for (FontId& font : created_) {
    if (font != 0) surface_.DeleteFont(font);
    font = 0;
  }
}

bool FontSlots::Create(int slot) {
  created_[slot] = surface_.CreateFont(fonts_[slot]);
  return created_[slot] != 0;
}

}  // namespace tarvo
