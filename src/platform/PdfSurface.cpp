#include "platform/PdfSurface.h"

#include <utility>

namespace tarvo {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// The page's size in points as it was defined, not rounded to whole points
// as the page size's own point size is.
QSizeF PagePoints(const QPageSize& pageSize, QPageLayout::Orientation orientation) {
  QSizeF points = pageSize.size(QPageSize::Point);
  switch (pageSize.definitionUnits()) {
    case QPageSize::Millimeter:
      points = pageSize.definitionSize() * kPointsPerMm;
      break;
    case QPageSize::Point:
      points = pageSize.definitionSize();
      break;
    case QPageSize::Inch:
      points = pageSize.definitionSize() * 72;
      break;
    default:
      break;
  }
  return orientation == QPageLayout::Landscape ? points.transposed() : points;
}

}  // namespace

pdf_surface_detail::DocumentHolder::DocumentHolder(std::unique_ptr<OutputSink> own, OutputSink* output, QSizeF points,
                                                   int resolution, int level)
    : ownSink(std::move(own)), document(ownSink ? *ownSink : *output, level), device(document, points, resolution) {}

PdfSurface::PdfSurface(OutputSink& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
                       const TextCodec& codec, int resolution, int level)
    : DocumentHolder(nullptr, &output, PagePoints(pageSize, orientation), resolution, level),
      VectorSurface(device, resolution, resolution, codec) {}

PdfSurface::PdfSurface(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
                       const TextCodec& codec, int resolution)
    : DocumentHolder(std::make_unique<DeviceSink>(output), nullptr, PagePoints(pageSize, orientation), resolution,
                     PdfDocument::kFastestLevel),
      VectorSurface(device, resolution, resolution, codec) {}

PdfSurface::~PdfSurface() { Finish(); }

bool PdfSurface::StartNextPage() {
  device.NewPage();
  return true;
}

}  // namespace tarvo
