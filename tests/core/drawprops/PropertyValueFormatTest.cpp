#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/drawprops/PropertyValueFormat.h"

namespace tarvo {
namespace {

TEST(PropertyValueFormat, WritesTheStoredForms) {
  EXPECT_EQ(FormatDouble(75), "75.000000");
  EXPECT_EQ(FormatDouble(0.1), "0.100000");
  EXPECT_EQ(FormatDouble(-2.5), "-2.500000");
  EXPECT_EQ(FormatDouble(1.0000004), "1.000000");
  EXPECT_EQ(FormatInt(-7), "-7");
  const std::array<std::int32_t, 3> ints{255, 0, -1};
  EXPECT_EQ(FormatIntList(ints), "255:0:-1:");
  const std::array<double, 2> doubles{0.25, 3};
  EXPECT_EQ(FormatDoubleList(doubles), "0.250000:3.000000");
}

TEST(PropertyValueFormat, IntListStopsAtTheFirstElementThatDoesNotParse) {
  struct Case {
    const char* text;
    std::size_t parsed;
    std::vector<std::int32_t> values;  // the four values afterwards, from 9 9 9 9
  };
  for (const Case& c : {
           Case{"1:2:3:4:", 4, {1, 2, 3, 4}},
           Case{"1:2:3:4", 4, {1, 2, 3, 4}},  // the last colon is not needed
           Case{"1:2:x:4:", 2, {1, 2, 9, 9}},
           Case{"1:2", 2, {1, 2, 9, 9}},
           Case{"1;2:3:4:", 1, {1, 9, 9, 9}},  // a missing colon ends the list after its element
           Case{" 1: -2:+3:4:", 4, {1, -2, 3, 4}},
           Case{"", 0, {9, 9, 9, 9}},
           Case{"+-1:", 0, {9, 9, 9, 9}},
           Case{"2147483647:-2147483648:2147483648:", 2, {2147483647, -2147483647 - 1, 9, 9}},
           Case{"12abc", 1, {12, 9, 9, 9}},
           Case{"1:2:3:4:5:6:", 4, {1, 2, 3, 4}},
       }) {
    std::array<std::int32_t, 4> values{9, 9, 9, 9};
    EXPECT_EQ(ParseIntList(c.text, values), c.parsed) << c.text;
    EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.end()), c.values) << c.text;
  }
}

TEST(PropertyValueFormat, DoubleListStopsAtTheFirstElementThatDoesNotParse) {
  struct Case {
    const char* text;
    std::size_t parsed;
    std::vector<double> values;
  };
  for (const Case& c : {
           Case{"0.1:0.2:0.3", 3, {0.1, 0.2, 0.3}},
           Case{"0.5:abc:0.3", 1, {0.5, 7, 7}},
           Case{"1e1: .5:-2", 3, {10, 0.5, -2}},
           Case{"0", 1, {0, 7, 7}},
           Case{":1:2", 0, {7, 7, 7}},
       }) {
    std::array<double, 3> values{7, 7, 7};
    EXPECT_EQ(ParseDoubleList(c.text, values), c.parsed) << c.text;
    EXPECT_EQ(std::vector<double>(values.begin(), values.end()), c.values) << c.text;
  }
}

TEST(PropertyValueFormat, SingleValuesFollowScanf) {
  double d = 3;
  EXPECT_TRUE(ParseDouble("75.000000", d));
  EXPECT_EQ(d, 75);
  EXPECT_TRUE(ParseDouble("  +1.5xyz", d));
  EXPECT_EQ(d, 1.5);
  d = 3;
  EXPECT_FALSE(ParseDouble("x1", d));
  EXPECT_FALSE(ParseDouble("", d));
  EXPECT_EQ(d, 3);
  std::int32_t i = 5;
  EXPECT_TRUE(ParseInt("700", i));
  EXPECT_EQ(i, 700);
  EXPECT_FALSE(ParseInt("bold", i));
  EXPECT_FALSE(ParseInt("99999999999", i));
  EXPECT_EQ(i, 700);
}

}  // namespace
}  // namespace tarvo
