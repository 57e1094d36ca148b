#pragma once
// A surface that writes a PDF document as it draws: lines, arcs and fills as
// the content's own operators, texts as text in embedded, cut-down fonts.
#include <QPageLayout>
#include <QPageSize>
#include <memory>

#include "core/platform/PrintOutput.h"
#include "platform/OutputSink.h"
#include "platform/PdfDocument.h"
#include "platform/PdfPaintDevice.h"
#include "platform/VectorSurface.h"

namespace tarvo {

namespace pdf_surface_detail {
// Holds the document and its device in a base of their own, so that they
// exist before the surface starts painting and outlive the end of painting.
struct DocumentHolder {
  // Writes to ownSink when given, else to output.
  DocumentHolder(std::unique_ptr<OutputSink> ownSink, OutputSink* output, QSizeF points, int resolution, int level,
                 QRectF printable = {});
  std::unique_ptr<OutputSink> ownSink;  // the adapter of a Qt device, when writing to one
  PdfDocument document;
  PdfPaintDevice device;
};
}  // namespace pdf_surface_detail

class PdfSurface final : private pdf_surface_detail::DocumentHolder, public VectorSurface {
 public:
  static constexpr int kDefaultResolution = 300;

  // The page has no margins, its size exactly that of pageSize; device units
  // are 1 / resolution inch from its upper left corner. The document is
  // complete when Finish returns or the surface is destroyed. level is the
  // compression of the content (0 for none, to measure it).
  PdfSurface(OutputSink& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
             const TextCodec& codec, int resolution = kDefaultResolution, int level = PdfDocument::kFastestLevel);
  PdfSurface(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation, const TextCodec& codec,
             int resolution = kDefaultResolution);
  // Pages of a print job's paper: device units from the upper left corner of
  // its printable area, nothing printed outside it.
  PdfSurface(OutputSink& output, const JobPaper& paper, const TextCodec& codec, int resolution);
  ~PdfSurface() override;

 protected:
  bool StartNextPage() override;
  bool FinishDevice() override { return document.Finish(); }
};

}  // namespace tarvo
