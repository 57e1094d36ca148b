#pragma once
// The connected area a surface-mode flood fill replaces: every pixel of one
// colour reachable from the seed through its four neighbours, as GDI's
// ExtFloodFill finds it. The area comes back as horizontal runs.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace tarvo {

struct PixelRun {
  int y, left, right;  // pixels left .. right - 1 of row y
};

class FloodRegion {
 public:
  // Finds the area of the seed's colour (compared without alpha) in image, a
  // 32-bit image. Returns false, with no runs, when the seed lies outside or
  // its pixel does not hold rgb. The buffers are kept for the next fill.
  bool Find(const QImage& image, int seedX, int seedY, QRgb rgb);

  const std::vector<PixelRun>& Runs() const { return runs_; }

  // The area as rectangles of device pixels that do not overlap, runs of
  // equal extent in consecutive rows merged into one.
  std::vector<QRect> Rects() const;

 private:
  std::vector<PixelRun> runs_;
  std::vector<std::uint8_t> visited_;
  std::vector<std::pair<int, int>> seeds_;
};

}  // namespace tarvo
