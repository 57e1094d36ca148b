#include "platform/PdfSurface.h"

#include <new>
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

// The printable area in points; empty when it is the whole page.
QRectF PrintablePoints(const JobPaper& paper) {
  const QRectF area(paper.printableLeftMm * kPointsPerMm, paper.printableTopMm * kPointsPerMm,
                    paper.printableWidthMm * kPointsPerMm, paper.printableHeightMm * kPointsPerMm);
  const bool whole = paper.printableLeftMm == 0 && paper.printableTopMm == 0 &&
                     paper.printableWidthMm == paper.widthMm && paper.printableHeightMm == paper.heightMm;
  return whole ? QRectF() : area;
}

}  // namespace

pdf_surface_detail::DocumentHolder::DocumentHolder(std::unique_ptr<OutputSink> own, OutputSink* output, QSizeF points,
                                                   int resolution, int level, QRectF printable)
    : ownSink(std::move(own)),
      document(ownSink ? *ownSink : *output, level),
      device(document, points, resolution, printable) {}

PdfSurface::PdfSurface(OutputSink& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
                       const TextCodec& codec, int resolution, int level)
    : DocumentHolder(nullptr, &output, PagePoints(pageSize, orientation), resolution, level),
      VectorSurface(device, resolution, resolution, codec) {}

PdfSurface::PdfSurface(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
                       const TextCodec& codec, int resolution)
    : DocumentHolder(std::make_unique<DeviceSink>(output), nullptr, PagePoints(pageSize, orientation), resolution,
                     PdfDocument::kFastestLevel),
      VectorSurface(device, resolution, resolution, codec) {}

PdfSurface::PdfSurface(OutputSink& output, const JobPaper& paper, const TextCodec& codec, int resolution)
    : DocumentHolder(nullptr, &output, QSizeF(paper.widthMm, paper.heightMm) * kPointsPerMm, resolution,
                     PdfDocument::kFastestLevel, PrintablePoints(paper)),
      VectorSurface(device, resolution, resolution, codec) {}

PdfSurface::~PdfSurface() {
  // A destructor that threw would end the program; a picture that could not
  // be finished for want of memory is left unfinished (Finish reports it).
  try {
    Finish();
  } catch (const std::bad_alloc&) {
  }
}

bool PdfSurface::StartNextPage() {
  device.NewPage();
  return true;
}

}  // namespace tarvo
