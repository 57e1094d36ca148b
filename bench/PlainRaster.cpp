/*
 * Draws lines and arc outlines straight into a 32-bit image. A DeviceMap made from the screen
 * mapping turns drawing coordinates into pixels, and both drawing functions take it. Lines are
 * clipped before they are walked; arcs are not, so their off-image pixels are dropped one at a
 * time.
 */
#include "PlainRaster.h"

#include <algorithm>
#include <cmath>

#include "core/render/SegmentClip.h"

namespace tarvo::bench {

// Floor rather than a bare cast keeps rounding even across zero: -1.1 gives -1, and -1.6 gives -2,
// where truncation gives -1.
int DeviceMap::X(double x) const { return static_cast<int>(std::floor(device.DeviceX(x * scale) + 0.5)); }
int DeviceMap::Y(double y) const { return static_cast<int>(std::floor(device.DeviceY(y * scale) + 0.5)); }

DeviceMap MapOf(const ScreenMapping& screen) {
  const AxisTransform device = ComputeMappingTransform(screen.mapping, 96, 96);
  return {screen.scale * std::abs(device.scaleX), device};
}

void PlainLines(QImage& image, const DrawingTables& t, const DrawingWindow& clip, const DeviceMap& map) {
  auto* bits = reinterpret_cast<QRgb*>(image.bits());
  // Stride counts pixels, not bytes, so the image must have 4-byte pixels.
  const int stride = static_cast<int>(image.bytesPerLine() / 4), w = image.width(), h = image.height();
  for (std::int32_t i = 0; i < t.lines.size(); ++i) {
    const JwLineRecord l = t.lines[i];
    Segment s{l.x1, l.y1, l.x2, l.y2};
    if (!ClipSegment(s, clip)) continue;
    int x0 = map.X(s.x1), y0 = map.Y(s.y1);
    const int x1 = map.X(s.x2), y1 = map.Y(s.y2);
    // dy is kept negative, so one error term serves both axes.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const QRgb colour = 0xFF000000u | (0x1F3F7Fu * (l.pen + 1));
    int error = dx + dy;
    // The end pixel is not written, so a line whose ends round to one pixel leaves nothing.
    while (x0 != x1 || y0 != y1) {
      // As unsigned, a negative coordinate becomes huge and fails the same test.
      if (static_cast<unsigned>(x0) < static_cast<unsigned>(w) &&
          static_cast<unsigned>(y0) < static_cast<unsigned>(h)) {
        bits[y0 * stride + x0] = colour;
      }
      // Both tests use the error from before either step. From (0,0) to (3,1) this writes (0,0),
      // (1,0) and (2,1).
      const int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }
}

void PlainArcOutlines(QImage& image, const DrawingTables& t, const DeviceMap& map) {
  auto* bits = reinterpret_cast<QRgb*>(image.bits());
  const int stride = static_cast<int>(image.bytesPerLine() / 4), w = image.width(), h = image.height();
  const auto plot = [&](int x, int y) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(w) && static_cast<unsigned>(y) < static_cast<unsigned>(h)) {
      bits[y * stride + x] = 0xFFFFFFFF;
    }
  };
  for (std::int32_t i = 0; i < t.arcs.size(); ++i) {
    const JwArcRecord a = t.arcs[i];
    const int cx = map.X(a.cx), cy = map.Y(a.cy);
    const long rx = std::max(1L, std::lround(a.radius * map.scale));
    // Flatness 5000 halves the height. At least 1 keeps the first loop from being skipped.
    const long ry = std::max(1L, std::lround(a.radius * map.scale * std::min(1.0, a.flatness / 10000.0)));
    const auto quad = [&](long x, long y) {
      plot(static_cast<int>(cx + x), static_cast<int>(cy + y));
      plot(static_cast<int>(cx - x), static_cast<int>(cy + y));
      plot(static_cast<int>(cx + x), static_cast<int>(cy - y));
      plot(static_cast<int>(cx - x), static_cast<int>(cy - y));
    };
    const long rx2 = rx * rx, ry2 = ry * ry;
    // px and py stay 2*ry2*x and 2*rx2*y; their crossing ends the stretch where x advances every
    // step.
    long x = 0, y = ry, px = 0, py = 2 * rx2 * y;
    long p = ry2 - rx2 * ry + rx2 / 4;
    while (px < py) {
      quad(x, y);
      ++x;
      px += 2 * ry2;
      if (p < 0) {
        p += ry2 + px;
      } else {
        --y;
        py -= 2 * rx2;
        p += ry2 + px - py;
      }
    }
    // The decision value is recomputed for the steep stretch, where y falls every step.
    p = static_cast<long>(ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2);
    while (y >= 0) {
      quad(x, y);
      --y;
      py -= 2 * rx2;
      if (p > 0) {
        p += rx2 - py;
      } else {
        ++x;
        px += 2 * ry2;
        p += rx2 - py + px;
      }
    }
  }
}

}  // namespace tarvo::bench
