#pragma once
// A surface that writes a PDF document: lines and fills as vectors, texts as
// text in embedded fonts.
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/VectorSurface.h"

namespace tarvo {

namespace pdf_surface_detail {
// Holds the writer in a base of its own, so that it exists before the
// surface starts painting on it and outlives the end of painting.
struct WriterHolder {
  WriterHolder(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation, int resolution);
  QPdfWriter writer;
};
}  // namespace pdf_surface_detail

class PdfSurface final : private pdf_surface_detail::WriterHolder, public VectorSurface {
 public:
  static constexpr int kDefaultResolution = 300;

  // The page has no margins; device units are 1 / resolution inch from its
  // upper left corner. The document is complete when the surface is destroyed.
  PdfSurface(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation, const TextCodec& codec,
             int resolution = kDefaultResolution);
  ~PdfSurface() override;
};

}  // namespace tarvo
