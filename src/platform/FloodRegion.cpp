#include "platform/FloodRegion.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

}  // namespace

bool FloodRegion::Find(const QImage& image, int seedX, int seedY, QRgb rgb) {
  runs_.clear();
  const int width = image.width();
  const int height = image.height();
  if (seedX < 0 || seedY < 0 || seedX >= width || seedY >= height) return false;
  const QRgb wanted = rgb & kRgbMask;
  auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
  if ((row(seedY)[seedX] & kRgbMask) != wanted) return false;

  visited_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  auto open = [&](const QRgb* pixels, int y, int x) {
    return (pixels[x] & kRgbMask) == wanted && !visited_[static_cast<std::size_t>(y) * width + x];
  };
  seeds_.assign(1, {seedX, seedY});
  while (!seeds_.empty()) {
    const auto [x, y] = seeds_.back();
    seeds_.pop_back();
    const QRgb* pixels = row(y);
    if (!open(pixels, y, x)) continue;
    int left = x;
    while (left > 0 && open(pixels, y, left - 1)) --left;
    int right = x + 1;
    while (right < width && open(pixels, y, right)) ++right;
    std::fill_n(visited_.begin() + static_cast<std::ptrdiff_t>(y) * width + left, right - left, 1);
    runs_.push_back({y, left, right});
    // One seed per stretch of open pixels in the rows above and below.
    for (const int next : {y - 1, y + 1}) {
      if (next < 0 || next >= height) continue;
      const QRgb* nextPixels = row(next);
      bool inStretch = false;
      for (int i = left; i < right; ++i) {
        const bool isOpen = open(nextPixels, next, i);
        if (isOpen && !inStretch) seeds_.push_back({i, next});
        inStretch = isOpen;
      }
    }
  }
  return true;
}

std::vector<QRect> FloodRegion::Rects() const {
  std::vector<PixelRun> sorted = runs_;
  std::sort(sorted.begin(), sorted.end(), [](const PixelRun& a, const PixelRun& b) {
    return a.left != b.left ? a.left < b.left : a.right != b.right ? a.right < b.right : a.y < b.y;
  });
  std::vector<QRect> rects;
  std::size_t i = 0;
  while (i < sorted.size()) {
    const PixelRun& top = sorted[i];
    std::size_t j = i + 1;
    while (j < sorted.size() && sorted[j].left == top.left && sorted[j].right == top.right &&
           sorted[j].y == sorted[j - 1].y + 1) {
      ++j;
    }
    rects.emplace_back(top.left, top.y, top.right - top.left, static_cast<int>(j - i));
    i = j;
  }
  return rects;
}

}  // namespace tarvo
