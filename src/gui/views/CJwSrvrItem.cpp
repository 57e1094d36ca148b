#include "gui/views/CJwSrvrItem.h"

#include <QBuffer>
#include <cmath>

#include "core/document/CJwDoc.h"
#include "core/render/PictureSize.h"
#include "gui/views/ScreenTextCodec.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo {
namespace {

constexpr double kHundredthsMmPerInch = 2540.0;

// The device the item is drawn on spans the picture.
void SetPictureViewport(Surface& surface, QSize size) {
  Mapping m;
  m.mode = Mapping::Mode::Anisotropic;
  m.viewportExtX = size.width();
  m.viewportExtY = size.height();
  surface.SetMapping(m);
}

}  // namespace

ItemExtent CJwSrvrItem::Extent() const {
  return ContentExtent(document_.ViewWindows().ViewWindow(), document_.Drawing().TenthMmPerUnit(),
                       document_.Display().OutZoom);
}

// A view window far larger than the paper (a damaged or hostile container's)
// would ask for gigabytes: the picture is shrunk to the limits instead.
QSize CJwSrvrItem::PictureSize() const {
  const ItemExtent e = Extent();
  const double pixelsPerHundredth = kPictureResolution / kHundredthsMmPerInch;
  const std::optional<tarvo::PictureSize> fitted =
      FittedPictureSize(e.cx * pixelsPerHundredth, e.cy * pixelsPerHundredth, kRasterPictureLimits);
  if (!fitted) return {1, 1};
  return {fitted->width, fitted->height};
}

QImage CJwSrvrItem::DrawToImage() const {
  if (!document_.IsLoaded()) return {};
  const QSize size = PictureSize();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(std::lround(kPictureResolution / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    RasterSurface surface(image, ScreenTextCodec());
    SetPictureViewport(surface, size);
    DrawEmbeddedItem(document_, surface);
  }
  return image;
}

QByteArray CJwSrvrItem::DrawToSvg() const {
  if (!document_.IsLoaded()) return {};
  const QSize size = PictureSize();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    SvgSurface surface(buffer, size, ScreenTextCodec(), kPictureResolution);
    SetPictureViewport(surface, size);
    DrawEmbeddedItem(document_, surface);
  }
  return bytes;
}

std::unique_ptr<QMimeData> CJwSrvrItem::ClipboardData() const {
  auto data = std::make_unique<QMimeData>();
  if (!document_.IsLoaded()) return data;
  const QImage image = DrawToImage();
  QByteArray png;
  QBuffer pngBuffer(&png);
  pngBuffer.open(QIODevice::WriteOnly);
  image.save(&pngBuffer, "PNG");
  data->setData("image/png", png);
  data->setImageData(image);
  data->setData(kSvgMimeType, DrawToSvg());
  const std::vector<std::uint8_t> container = document_.ContainerStreamBytes();
  data->setData(kContainerMimeType,
                QByteArray(reinterpret_cast<const char*>(container.data()), static_cast<qsizetype>(container.size())));
  return data;
}

}  // namespace tarvo
