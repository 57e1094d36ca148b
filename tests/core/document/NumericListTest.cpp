#include <gtest/gtest.h>

#include <string>

#include "core/document/NumericList.h"

namespace tarvo {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(NumericListCursor, EmptyFieldYieldsZeroAndMovesOn) {
  const std::string list("12,,3", sizeof "12,,3");
  NumericListCursor c(Bytes(list));
  EXPECT_EQ(c.ReadInteger(), 12);
  EXPECT_EQ(c.ReadInteger(), 0);
  EXPECT_EQ(c.ReadInteger(), 3);
  // At the NUL every further field is 0 and the cursor stays.
  const auto at = c.Position();
  EXPECT_EQ(c.ReadInteger(), 0);
  EXPECT_EQ(c.Position(), at);
}

TEST(NumericListCursor, NumbersWithSignsSpacesFractionsAndExponents) {
  const std::string list(" -7,+4,2.5e2,-.5,1e-400,9999999999", sizeof " -7,+4,2.5e2,-.5,1e-400,9999999999");
  NumericListCursor c(Bytes(list));
  EXPECT_EQ(c.ReadInteger(), -7);
  EXPECT_EQ(c.ReadInteger(), 4);
  EXPECT_DOUBLE_EQ(c.ReadReal(), 250.0);
  EXPECT_DOUBLE_EQ(c.ReadReal(), -0.5);
  EXPECT_DOUBLE_EQ(c.ReadReal(), 0.0);
  EXPECT_EQ(c.ReadInteger(), 2147483647);  // saturates instead of wrapping
}

TEST(NumericListCursor, ANumberEndsAtAnyCharacterThatCannotContinueIt) {
  // "5x" ends at 'x', which the cursor steps over; the next field then starts at ','.
  const std::string list("5x,6", sizeof "5x,6");
  NumericListCursor c(Bytes(list));
  EXPECT_EQ(c.ReadInteger(), 5);
  EXPECT_EQ(c.ReadInteger(), 0);
  EXPECT_EQ(c.ReadInteger(), 6);
}

TEST(NumericListCursor, HexFieldsAcceptPrefixAndBothCases) {
  const std::string list("0x1F,a,Bc,0", sizeof "0x1F,a,Bc,0");
  NumericListCursor c(Bytes(list));
  EXPECT_EQ(c.ReadHexInteger(), 0x1F);
  EXPECT_EQ(c.ReadHexInteger(), 0xA);
  EXPECT_EQ(c.ReadHexInteger(), 0xBC);
  EXPECT_EQ(c.ReadHexInteger(), 0);
}

TEST(NumericListCursor, SkipStopsAtTheEnd) {
  const std::string list("1,2,3,4", sizeof "1,2,3,4");
  NumericListCursor c(Bytes(list));
  c.Skip(2);
  EXPECT_EQ(c.ReadInteger(), 3);
  c.Skip(10);
  EXPECT_EQ(c.ReadInteger(), 0);
}

TEST(NumericListCursor, NeverReadsPastAFieldWithoutNul) {
  // The field is only "12": the digits after it belong to the next field of the header.
  const std::string header = "1234";
  NumericListCursor c(Bytes(header).first(2));
  EXPECT_EQ(c.ReadInteger(), 12);
  EXPECT_EQ(c.ReadInteger(), 0);
  EXPECT_LE(c.Position(), 2u);
}

}  // namespace
}  // namespace tarvo
