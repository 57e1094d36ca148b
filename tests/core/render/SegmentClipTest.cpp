#include <gtest/gtest.h>

#include <optional>

#include "core/render/SegmentClip.h"

namespace tarvo {
namespace {

struct ClipCase {
  const char* what;
  Segment in;
  std::optional<Segment> out;  // nothing: not drawn
};

constexpr DrawingWindow kWindow{0, 10, 20, 0};

class SegmentClipCases : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SegmentClipCases, ClipsAsDescribed) {
  const ClipCase& c = GetParam();
  Segment s = c.in;
  const bool drawn = ClipSegment(s, kWindow);
  ASSERT_EQ(drawn, c.out.has_value()) << c.what;
  if (drawn) {
    EXPECT_EQ(s, *c.out) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentClipCases,
    ::testing::Values(ClipCase{"inside", {1, 1, 5, 6}, Segment{1, 1, 5, 6}},
                      ClipCase{"vertical, clamped to both edges", {5, -3, 5, 30}, Segment{5, 0, 5, 10}},
                      ClipCase{"vertical left of the window", {-1, 1, -1, 5}, std::nullopt},
                      ClipCase{"vertical wholly above", {5, 11, 5, 30}, std::nullopt},
                      ClipCase{
                          "nearly vertical counts as vertical", {5, -3, 5 + 5e-8, 30}, Segment{5, 0, 5 + 5e-8, 10}},
                      ClipCase{"horizontal, clamped", {-5, 4, 25, 4}, Segment{0, 4, 20, 4}},
                      ClipCase{"horizontal below", {1, -0.5, 5, -0.5}, std::nullopt},
                      ClipCase{"horizontal wholly right", {21, 4, 30, 4}, std::nullopt},
                      ClipCase{"diagonal through left and right", {-5, 2, 25, 8}, Segment{0, 3, 20, 7}},
                      ClipCase{"diagonal, both ends moved", {-10, -10, 30, 30}, Segment{0, 0, 10, 10}},
                      ClipCase{"both below", {1, -1, 5, -2}, std::nullopt},
                      // Passing outside the corner: the moved endpoints stay on the
                      // segment's line and are drawn; no final rejection.
                      ClipCase{"outside a corner", {-4, 8, 4, 16}, Segment{-2, 10, 4, 16}}));

}  // namespace
}  // namespace tarvo
