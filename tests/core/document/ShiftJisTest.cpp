#include <gtest/gtest.h>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

TEST(ShiftJis, TrimTakesSingleAndDoubleByteSpacesButNotTrailBytes) {
  EXPECT_EQ(TrimShiftJis("\x81\x40 ab \x81\x40\t"), "ab");
  EXPECT_EQ(TrimShiftJis("   "), "");
  // 0x81 0x40 here is not a space: 0x81 is the trail byte of 0x88 0x81, then '@'.
  EXPECT_EQ(TrimShiftJis("\x88\x81\x40"), "\x88\x81\x40");
  EXPECT_EQ(TrimShiftJis(" \x93\xfa "), "\x93\xfa");
}

TEST(ShiftJis, CutNeverSplitsADoubleByteCharacter) {
  EXPECT_EQ(CutShiftJis("ab\x93\xfa", 3), "ab");
  EXPECT_EQ(CutShiftJis("ab\x93\xfa", 4), "ab\x93\xfa");
  EXPECT_EQ(CutShiftJis("abc", 2), "ab");
  EXPECT_EQ(CutShiftJis("a\x93", 5), "a");  // a lone lead byte at the end is dropped
}

TEST(ShiftJis, FieldTextStopsAtNulOrTheFieldEnd) {
  const std::uint8_t field[] = {'a', 'b', 0, 'c'};
  EXPECT_EQ(FieldText(field, 4), "ab");
  EXPECT_EQ(FieldText(field, 2), "ab");
}

}  // namespace
}  // namespace tarvo
