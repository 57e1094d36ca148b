#include <gtest/gtest.h>

#include "core/render/TextMeasure.h"

namespace tarvo {
namespace {

struct MeasureCase {
  const char* what;
  std::string text;
  std::int64_t positions, gaps, lastWidth;
  bool singleByteMarks, doubleByteMarks;
};

class MeasureTextCases : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureTextCases, CountsPositionsGapsAndMarks) {
  const MeasureCase& c = GetParam();
  const TextMeasure m = MeasureText(c.text);
  EXPECT_EQ(m.positions, c.positions) << c.what;
  EXPECT_EQ(m.gaps, c.gaps) << c.what;
  EXPECT_EQ(m.lastWidth, c.lastWidth) << c.what;
  EXPECT_EQ(m.singleByteMarks, c.singleByteMarks) << c.what;
  EXPECT_EQ(m.doubleByteMarks, c.doubleByteMarks) << c.what;
}

// "漢" is 0x8A 0xBF, "字" 0x8E 0x9A, "・" 0x81 0x45, "･" 0xA5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureTextCases,
    ::testing::Values(MeasureCase{"single-byte letters", "ABC", 3, 2, 1, false, false},
                      MeasureCase{"one character", "A", 1, 1, 1, false, false},
                      MeasureCase{"superscript single byte", "m^u2", 2, 1, 1, true, false},
                      MeasureCase{"subscript double byte", "X^d\x8A\xBF", 3, 1, 2, false, true},
                      MeasureCase{"trailing middle dot is left out", "\x8A\xBF\x8E\x9A\x81\x45", 4, 2, 2, false, false},
                      MeasureCase{"middle dot alone keeps its place", "\x81\x45", 2, 2, 0, false, false},
                      MeasureCase{"half-width dots: every second one counts", "AB\xA5\xA5\xA5", 4, 3, 1, false, false},
                      MeasureCase{"marker without a character is a character", "A^u", 3, 2, 1, false, false},
                      MeasureCase{"middle dots and a marker after one character", "^dX\x81\x45", 5, 4, 1, true, false},
                      MeasureCase{"lead byte cut off at the end", "A\x8A", 2, 1, 2, false, false},
                      MeasureCase{"empty", "", 0, 1, 0, false, false}));

}  // namespace
}  // namespace tarvo
