#include "core/platform/MappingTransform.h"

#include <cmath>

namespace tarvo {
namespace {

constexpr double kTenthsOfMmPerInch = 254.0;
constexpr double kTwipsPerInch = 1440.0;

double NonZero(std::int32_t extent) { return extent == 0 ? 1.0 : static_cast<double>(extent); }

// The scales of the extents, before the isotropic adjustment.
void ExtentScales(const Mapping& m, double& scaleX, double& scaleY) {
  scaleX = NonZero(m.viewportExtX) / NonZero(m.windowExtX);
  scaleY = NonZero(m.viewportExtY) / NonZero(m.windowExtY);
}

}  // namespace

AxisTransform ComputeMappingTransform(const Mapping& m, double dpiX, double dpiY) {
  double scaleX = 1;
  double scaleY = 1;
  switch (m.mode) {
    case Mapping::Mode::Text:
      break;
    case Mapping::Mode::LoMetric:
      scaleX = dpiX / kTenthsOfMmPerInch;
      scaleY = -dpiY / kTenthsOfMmPerInch;
      break;
    case Mapping::Mode::Twips:
      scaleX = dpiX / kTwipsPerInch;
      scaleY = -dpiY / kTwipsPerInch;
      break;
    case Mapping::Mode::Anisotropic:
      ExtentScales(m, scaleX, scaleY);
      break;
    case Mapping::Mode::Isotropic: {
      ExtentScales(m, scaleX, scaleY);
      // Compare the scales in inches per logical unit, so that a unit has one
      // physical length on both axes; the longer axis shrinks, signs stay.
      const double inchesX = std::abs(scaleX) / dpiX;
      const double inchesY = std::abs(scaleY) / dpiY;
      if (inchesX > inchesY) {
        scaleX = std::copysign(inchesY * dpiX, scaleX);
      } else {
        scaleY = std::copysign(inchesX * dpiY, scaleY);
      }
      break;
    }
  }
  AxisTransform t;
  t.scaleX = scaleX;
  t.scaleY = scaleY;
  t.offsetX = m.viewportOrgX - m.windowOrgX * scaleX;
  t.offsetY = m.viewportOrgY - m.windowOrgY * scaleY;
  return t;
}

}  // namespace tarvo
