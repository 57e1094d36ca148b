#include "platform/PdfPaintDevice.h"

#include <cmath>

namespace tarvo {
namespace {

constexpr double kPointsPerInch = 72;

QSize DeviceSize(QSizeF points, int dpi) {
  return {static_cast<int>(std::lround(points.width() * dpi / kPointsPerInch)),
          static_cast<int>(std::lround(points.height() * dpi / kPointsPerInch))};
}

}  // namespace

PdfPaintDevice::PdfPaintDevice(PdfDocument& document, QSizeF points, int dpi, QRectF printable)
    : EnginePaintDevice(DeviceSize(printable.isEmpty() ? points : printable.size(), dpi), dpi,
                        std::make_unique<PdfPaintEngine>(document)),
      document_(document),
      points_(points),
      dpi_(dpi),
      printable_(printable) {
  document_.BeginPage(points_, dpi_, printable_);
}

void PdfPaintDevice::NewPage() {
  document_.EndPage();
  document_.BeginPage(points_, dpi_, printable_);
  static_cast<PdfPaintEngine*>(paintEngine())->PageBegun();
}

}  // namespace tarvo
