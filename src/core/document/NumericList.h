#pragma once
// The comma-separated ASCII lists of a drawing header (the numeric list and
// the string pool bounds), read with a cursor. The cursor never leaves the
// field it was given, even when the field holds no terminating NUL: the end of
// the field counts as a NUL.
#include <cstdint>
#include <span>

namespace tarvo {

class NumericListCursor {
 public:
  explicit NumericListCursor(std::span<const std::uint8_t> field) : field_(field) {}

  // Each Read takes one number at the cursor and moves the cursor to the
  // character that ended it, plus one more unless that character is NUL.
  // No digits give 0. Integers saturate at the int32 range.
  std::int32_t ReadInteger();
  std::int32_t ReadHexInteger();
  double ReadReal();
  // Moves the cursor past n commas, stopping at NUL.
  void Skip(int n);

  std::size_t Position() const { return pos_; }

 private:
  std::uint8_t At(std::size_t i) const { return i < field_.size() ? field_[i] : 0; }
  std::int32_t ReadIntegerBase(int base);
  void Finish(std::size_t end);

  std::span<const std::uint8_t> field_;
  std::size_t pos_ = 0;
};

}  // namespace tarvo
