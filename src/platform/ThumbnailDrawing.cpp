#include "platform/ThumbnailDrawing.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/printing/WholeSheetPrint.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

// White paper of the drawing's proportions whose longer side is size pixels,
// measured so that the sheet's millimetres fill it.
QImage PaperImage(PrintableSize paper, int size) {
  const double pixelsPerMm = size / std::max(paper.widthMm, paper.heightMm);
  const int width = std::clamp(static_cast<int>(std::lround(paper.widthMm * pixelsPerMm)), 1, size);
  const int height = std::clamp(static_cast<int>(std::lround(paper.heightMm * pixelsPerMm)), 1, size);
  QImage image(width, height, QImage::Format_ARGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.fill(Qt::white);
  return image;
}

}  // namespace

ThumbnailDrawing DrawThumbnail(CJwDoc& doc, int size, const TextCodec& codec, Prompts* messages) {
  const PrintableSize paper = PaperOf(doc);
  if (!(paper.widthMm > 0) || !(paper.heightMm > 0) || !std::isfinite(paper.widthMm + paper.heightMm)) {
    return {ThumbnailDrawing::Problem::NoPaper, {}};
  }
  QImage image = PaperImage(paper, size);
  {
    RasterSurface surface(image, codec);
    PrintWholeSheet(doc, surface, messages);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return {ThumbnailDrawing::Problem::NotEncoded, {}};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return {ThumbnailDrawing::Problem::None, {data, data + bytes.size()}};
}

}  // namespace tarvo
