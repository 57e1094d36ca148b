#include "platform/PdfSurface.h"

#include <QMarginsF>

namespace tarvo {

pdf_surface_detail::WriterHolder::WriterHolder(QIODevice& output, const QPageSize& pageSize,
                                               QPageLayout::Orientation orientation, int resolution)
    : writer(&output) {
  writer.setResolution(resolution);
  writer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
  writer.setCreator(QStringLiteral("TARVO"));
}

PdfSurface::PdfSurface(QIODevice& output, const QPageSize& pageSize, QPageLayout::Orientation orientation,
                       const TextCodec& codec, int resolution)
    : WriterHolder(output, pageSize, orientation, resolution), VectorSurface(writer, resolution, resolution, codec) {}

PdfSurface::~PdfSurface() { Finish(); }

}  // namespace tarvo
