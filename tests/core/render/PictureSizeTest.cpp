#include <gtest/gtest.h>

#include <limits>

#include "core/render/PictureSize.h"

namespace tarvo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BoundCase {
  double width, height;
  std::optional<PictureSize> expected;
};

TEST(PictureSize, WithinTheLimitsOrNothing) {
  const BoundCase cases[] = {
      {1600, 1131, PictureSize{1600, 1131}},
      {0.2, 0.4, PictureSize{1, 1}},              // at least one unit each way
      {7022.4, 4966.6, PictureSize{7022, 4967}},  // A0 at 150 dots an inch
      {20000, 3200, PictureSize{20000, 3200}},
      {20001, 10, std::nullopt},     // a side too long
      {20000, 20000, std::nullopt},  // too many pixels in all
      {26814, 26814, std::nullopt},  // a stored view window of 8000 units at 150 dots an inch
      {1e300, 1e300, std::nullopt},  // would wrap round as an integer
      {kInf, 10, std::nullopt},
      {kNaN, 10, std::nullopt},
  };
  for (const BoundCase& c : cases) {
    EXPECT_EQ(BoundedPictureSize(c.width, c.height, kRasterPictureLimits), c.expected) << c.width << " x " << c.height;
  }
  EXPECT_EQ(BoundedPictureSize(14043, 9933, kVectorPictureLimits), (PictureSize{14043, 9933}))
      << "an A0 page at 300 dots an inch";
}

TEST(PictureSize, FittingKeepsTheProportionsWithinTheLimits) {
  EXPECT_EQ(FittedPictureSize(800, 600, kRasterPictureLimits), (PictureSize{800, 600}));
  const PictureSize big = *FittedPictureSize(26814, 26814, kRasterPictureLimits);
  EXPECT_EQ(big.width, big.height);
  EXPECT_LE(double(big.width) * big.height, kRasterPictureLimits.area);
  EXPECT_GT(double(big.width) * big.height, 0.99 * kRasterPictureLimits.area);
  const PictureSize wide = *FittedPictureSize(1e12, 1, kRasterPictureLimits);
  EXPECT_EQ(wide, (PictureSize{20000, 1}));
  EXPECT_EQ(FittedPictureSize(kNaN, 1, kRasterPictureLimits), std::nullopt);
  EXPECT_EQ(FittedPictureSize(0, 1, kRasterPictureLimits), std::nullopt);
}

}  // namespace
}  // namespace tarvo
