#pragma once
// One-pixel solid lines held back and then drawn tile by tile: a large image
// does not fit in the processor's caches, and lines spread over all of it
// make nearly every pixel write a miss. Drawn one tile at a time, in the order
// they came within each tile, every pixel ends exactly as drawing the lines
// one by one leaves it.
#include <QImage>
#include <cstdint>
#include <vector>

namespace tarvo {

class TiledPixelLines {
 public:
  // A line from (x0, y0) towards (x1, y1), its last pixel left out, in one colour.
  void Add(int x0, int y0, int x1, int y1, QRgb rgb) { lines_.push_back({x0, y0, x1, y1, rgb}); }
  bool Full() const { return lines_.size() >= kCapacity; }
  bool Empty() const { return lines_.empty(); }
  // Draws what is held into the pixels of a 32-bit image and forgets it.
  void DrawInto(uchar* bits, qsizetype bytesPerLine, int width, int height);

 private:
  struct Line {
    int x0, y0, x1, y1;
    QRgb rgb;
  };
  static constexpr std::size_t kCapacity = 1 << 16;
  static constexpr int kTileShift = 8;  // 256 x 256 pixels a tile

  std::vector<Line> lines_;
  std::vector<std::uint32_t> tileStart_, order_;
};

}  // namespace tarvo
