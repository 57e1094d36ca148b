#include <gtest/gtest.h>

#include "core/platform/MappingTransform.h"

namespace tarvo {
namespace {

struct MappingCase {
  const char* name;
  Mapping mapping;
  double dpiX, dpiY;
  double logicalX, logicalY;
  double deviceX, deviceY;
};

Mapping Make(Mapping::Mode mode, int winOrgX, int winOrgY, int winExtX, int winExtY, int vpOrgX, int vpOrgY, int vpExtX,
             int vpExtY) {
  Mapping m;
  m.mode = mode;
  m.windowOrgX = winOrgX;
  m.windowOrgY = winOrgY;
  m.windowExtX = winExtX;
  m.windowExtY = winExtY;
  m.viewportOrgX = vpOrgX;
  m.viewportOrgY = vpOrgY;
  m.viewportExtX = vpExtX;
  m.viewportExtY = vpExtY;
  return m;
}

using Mode = Mapping::Mode;

const MappingCase kCases[] = {
    {"text mode ignores the extents", Make(Mode::Text, 10, 20, 5, 5, 100, 200, 50, 50), 96, 96, 15, 25, 105, 205},
    {"anisotropic as given", Make(Mode::Anisotropic, 0, 0, 100, 100, 0, 300, 400, -300), 96, 96, 50, 50, 200, 150},
    // x would scale by 4 and y by 3: x shrinks to 3, the signs stay.
    {"isotropic shrinks the larger axis", Make(Mode::Isotropic, 0, 0, 100, 100, 0, 300, 400, -300), 96, 96, 50, 50, 150,
     150},
    {"isotropic shrinks y when y is larger", Make(Mode::Isotropic, 0, 0, 100, 100, 0, 0, 200, -500), 96, 96, 10, 10, 20,
     -20},
    {"isotropic keeps a unit equally long in inches", Make(Mode::Isotropic, 0, 0, 1, 1, 0, 0, 10, 10), 200, 100, 1, 1,
     10, 5},
    {"isotropic applies the window origin", Make(Mode::Isotropic, -50, 100, 100, 100, 10, 20, 200, -200), 96, 96, 0, 0,
     110, 220},
    {"0.1 mm per unit with y up", Make(Mode::LoMetric, 0, 0, 1, 1, 0, 0, 1, 1), 254, 508, 100, -30, 100, 60},
    {"0.1 mm mapping keeps the window origin", Make(Mode::LoMetric, 1000, 2000, 7, 7, 0, 0, 9, 9), 254, 254, 1500, 1000,
     500, 1000},
    {"1/1440 inch per unit with y up", Make(Mode::Twips, 0, 0, 1, 1, 0, 0, 1, 1), 720, 720, 1440, 1440, 720, -720},
    {"zero extents count as one", Make(Mode::Anisotropic, 0, 0, 0, 0, 0, 0, 3, 0), 96, 96, 2, 2, 6, 2},
};

TEST(MappingTransformTest, MapsLogicalPointsAsGdiDoes) {
  for (const MappingCase& c : kCases) {
    const AxisTransform t = ComputeMappingTransform(c.mapping, c.dpiX, c.dpiY);
    EXPECT_DOUBLE_EQ(t.DeviceX(c.logicalX), c.deviceX) << c.name;
    EXPECT_DOUBLE_EQ(t.DeviceY(c.logicalY), c.deviceY) << c.name;
    EXPECT_DOUBLE_EQ(t.LogicalX(c.deviceX), c.logicalX) << c.name;
    EXPECT_DOUBLE_EQ(t.LogicalY(c.deviceY), c.logicalY) << c.name;
  }
}

TEST(MappingTransformTest, YUpMappingsMirrorTheDevice) {
  EXPECT_TRUE(ComputeMappingTransform(Make(Mode::LoMetric, 0, 0, 1, 1, 0, 0, 1, 1), 96, 96).FlipsOrientation());
  EXPECT_TRUE(ComputeMappingTransform(Make(Mode::Isotropic, 0, 0, 1, 1, 0, 0, 5, -5), 96, 96).FlipsOrientation());
  EXPECT_FALSE(ComputeMappingTransform(Mapping{}, 96, 96).FlipsOrientation());
}

}  // namespace
}  // namespace tarvo
