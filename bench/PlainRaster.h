#pragma once
// The floors the drawing benchmarks compare with: the pixels of a drawing's
// lines and arcs written by the plainest loops, with no line types, pens,
// layers or surface between them and the image.
#include <QImage>

#include "core/model/DrawingTables.h"
#include "core/model/DrawingWindow.h"
#include "core/platform/MappingTransform.h"
#include "core/render/ScreenMapping.h"

namespace tarvo::bench {

// Device pixel of a drawing point in a screen mapping: x to the right, y down.
struct DeviceMap {
  double scale;  // pixels per drawing unit
  AxisTransform device;
  int X(double x) const;
  int Y(double y) const;
};
DeviceMap MapOf(const ScreenMapping& screen);

// Each line clipped to clip and its pixels written by Bresenham's loop.
void PlainLines(QImage& image, const DrawingTables& t, const DrawingWindow& clip, const DeviceMap& map);

// The outline pixels of every arc's whole, untilted ellipse, by the midpoint
// loop, four quadrants at once.
void PlainArcOutlines(QImage& image, const DrawingTables& t, const DeviceMap& map);

}  // namespace tarvo::bench
