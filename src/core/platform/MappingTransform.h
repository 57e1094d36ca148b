#pragma once
// The affine transform from logical to device units that a Mapping describes,
// with the rules of a GDI device context: device = (logical - windowOrg) x
// viewportExt / windowExt + viewportOrg on each axis.
#include "core/platform/Surface.h"

namespace tarvo {

// device = logical x scale + offset, per axis. The mappings never rotate.
struct AxisTransform {
  double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;

  double DeviceX(double logicalX) const { return logicalX * scaleX + offsetX; }
  double DeviceY(double logicalY) const { return logicalY * scaleY + offsetY; }
  double LogicalX(double deviceX) const { return (deviceX - offsetX) / scaleX; }
  double LogicalY(double deviceY) const { return (deviceY - offsetY) / scaleY; }
  // True when the mapping mirrors one axis, as every y-up mapping on a y-down device does.
  bool FlipsOrientation() const { return (scaleX < 0) != (scaleY < 0); }
};

// dpiX and dpiY are the device's resolution in device units per inch; they
// size LoMetric and Twips and make isotropic units equal in physical length.
// A zero extent counts as 1, so that no mapping divides by zero.
AxisTransform ComputeMappingTransform(const Mapping& mapping, double dpiX, double dpiY);

}  // namespace tarvo
