// Numbers of the vector formats: plain decimals to the thousandth.
#include <gtest/gtest.h>

#include "platform/DecimalText.h"

namespace tarvo {
namespace {

TEST(DecimalTextTest, WritesPlainDecimalsToTheThousandth) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {-0.0, "0"},        {0.0004, "0"},       {-0.0004, "0"},      {1, "1"},
      {-1, "-1"},        {1234.5, "1234.5"}, {-0.5, "-0.5"},      {0.25, "0.25"},      {0.125, "0.125"},
      {0.1235, "0.124"}, {2.0004, "2"},      {9.9996, "10"},      {1e9, "1000000000"}, {-1e20, "-1000000000000000"},
      {1e-7, "0"},       {0.24, "0.24"},     {841.889, "841.889"}};
  for (const auto& [value, text] : cases) {
    std::string out = "x ";
    AppendDecimal(out, value);
    EXPECT_EQ(out, std::string("x ") + text) << value;
  }
  std::string nan;
  AppendDecimal(nan, std::nan(""));
  EXPECT_EQ(nan.find_first_not_of("-0123456789"), std::string::npos) << nan;
}

}  // namespace
}  // namespace tarvo
