#include "platform/TiledPixelLines.h"

#include <algorithm>

#include "platform/PixelLineWalker.h"

namespace tarvo {
namespace {

// The tiles a line's pixels can fall in: its bounding box, cut to the image.
struct TileRange {
  int tx0, ty0, tx1, ty1;  // inclusive; empty when tx0 > tx1 or ty0 > ty1
};

}  // namespace

void TiledPixelLines::DrawInto(uchar* bits, qsizetype bytesPerLine, int width, int height) {
  if (lines_.empty()) return;
  const int tilesX = ((width - 1) >> kTileShift) + 1, tilesY = ((height - 1) >> kTileShift) + 1;
  const auto rangeOf = [&](const Line& l) {
    const int x0 = std::max(std::min(l.x0, l.x1), 0), x1 = std::min(std::max(l.x0, l.x1), width - 1);
    const int y0 = std::max(std::min(l.y0, l.y1), 0), y1 = std::min(std::max(l.y0, l.y1), height - 1);
    return TileRange{x0 >> kTileShift, y0 >> kTileShift, x1 >> kTileShift, y1 >> kTileShift};
  };
  // Counting sort of the lines by tile, keeping their order within a tile.
  tileStart_.assign(static_cast<std::size_t>(tilesX * tilesY + 1), 0);
  for (const Line& l : lines_) {
    const TileRange r = rangeOf(l);
    for (int ty = r.ty0; ty <= r.ty1; ++ty) {
      for (int tx = r.tx0; tx <= r.tx1; ++tx) ++tileStart_[static_cast<std::size_t>(ty * tilesX + tx + 1)];
    }
  }
  for (std::size_t t = 1; t < tileStart_.size(); ++t) tileStart_[t] += tileStart_[t - 1];
  order_.resize(tileStart_.back());
  std::vector<std::uint32_t> next(tileStart_.begin(), tileStart_.end() - 1);
  for (std::uint32_t i = 0; i < lines_.size(); ++i) {
    const TileRange r = rangeOf(lines_[i]);
    for (int ty = r.ty0; ty <= r.ty1; ++ty) {
      for (int tx = r.tx0; tx <= r.tx1; ++tx) order_[next[static_cast<std::size_t>(ty * tilesX + tx)]++] = i;
    }
  }

  for (int ty = 0; ty < tilesY; ++ty) {
    for (int tx = 0; tx < tilesX; ++tx) {
      const std::size_t t = static_cast<std::size_t>(ty * tilesX + tx);
      const int left = tx << kTileShift, top = ty << kTileShift;
      const int tileWidth = std::min(1 << kTileShift, width - left),
                tileHeight = std::min(1 << kTileShift, height - top);
      uchar* const origin = bits + top * bytesPerLine + left * static_cast<qsizetype>(sizeof(QRgb));
      for (std::uint32_t k = tileStart_[t]; k < tileStart_[t + 1]; ++k) {
        const Line& l = lines_[order_[k]];
        // Walking the tile as an image of its own moves the line by whole
        // pixels, which changes none of its pixels.
        WalkPixelLine(l.x0 - left, l.y0 - top, l.x1 - left, l.y1 - top, tileWidth, tileHeight,
                      [origin, bytesPerLine, rgb = l.rgb](int x, int y, std::int64_t) {
                        reinterpret_cast<QRgb*>(origin + y * bytesPerLine)[x] = rgb;
                      });
      }
    }
  }
  lines_.clear();
}

}  // namespace tarvo
