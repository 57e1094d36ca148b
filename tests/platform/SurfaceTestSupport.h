#pragma once
// Helpers for the surface tests: white images, pixel counts, ink bounds and
// fonts named in Shift-JIS.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/platform/Surface.h"
#include "platform/IconvTextCodec.h"
#include "platform/QtColour.h"

namespace tarvo::test {

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;

inline QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline bool IsSet(const QImage& image, int x, int y) { return image.pixel(x, y) != kWhite; }

inline int CountNot(const QImage& image, QRgb background) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != background;
  }
  return count;
}

// The smallest rectangle holding every pixel that is not background.
inline QRect InkBounds(const QImage& image, QRgb background = kWhite) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// A font of the given cell height and face (UTF-8, converted to Shift-JIS).
inline FontSpec Font(const TextCodec& codec, const std::string& faceUtf8, int height, int escapement = 0,
                     int width = 0) {
  FontSpec described;
  described.height = height;
  described.width = width;
  described.escapement = described.orientation = escapement;
  const std::string face = codec.FromUtf8(faceUtf8);
  std::memcpy(described.face.data(), face.data(), std::min(face.size(), described.face.size() - 1));
  return described;
}

// Logical units with y up: logical (x, y) lands on device (x, height - 1 - y).
inline Mapping YUpMapping(int height) {
  Mapping m;
  m.mode = Mapping::Mode::Isotropic;
  m.windowExtX = m.windowExtY = 1000;
  m.viewportExtX = 1000;
  m.viewportExtY = -1000;
  m.viewportOrgY = height - 1;
  return m;
}

}  // namespace tarvo::test
