#pragma once
// The three fonts the texts step draws with, made lazily on the surface:
// slot 0 for ordinary characters, slot 1 for a single-byte and slot 2 for a
// double-byte sub- or superscript character.
#include <array>
#include <string_view>

#include "core/platform/Surface.h"

namespace tarvo {

class FontSlots {
 public:
  static constexpr int kOrdinary = 0;
  static constexpr int kSingleByteMark = 1;
  static constexpr int kDoubleByteMark = 2;

  explicit FontSlots(Surface& surface);
  ~FontSlots();
  FontSlots(const FontSlots&) = delete;
  FontSlots& operator=(const FontSlots&) = delete;

  // The description of slot 0; the texts step sets size, face and angle here.
  FontSpec& Ordinary() { return fonts_[kOrdinary]; }
  // Sets the face of slot 0 from a Shift-JIS name, with '@' in front for
  // vertical writing, cut to fit the face field on a character boundary.
  void SetOrdinaryFace(std::string_view name, bool vertical);

  // Makes slot 0 from its description and selects it; false when the surface
  // cannot make it.
  bool CreateFirst();
  // Makes slot 0 and the marked slots asked for, copying slot 0's face and
  // angle into them; false when one cannot be made.
  bool CreateNeeded(bool singleByteMarks, bool doubleByteMarks);
  void Select(int slot);
  // Reselects the font that was selected before the step and deletes the slot
  // fonts made so far; they are made again on demand.
  void Release();

 private:
  bool Create(int slot);

  Surface& surface_;
  std::array<FontSpec, 3> fonts_;
  std::array<FontId, 3> created_{};
  int selected_ = -1;
  FontId previous_ = 0;
};

}  // namespace tarvo
