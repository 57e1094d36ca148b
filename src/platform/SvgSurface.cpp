#include "platform/SvgSurface.h"

namespace tarvo {

svg_surface_detail::GeneratorHolder::GeneratorHolder(QIODevice& output, QSize size, int resolution) {
  generator.setOutputDevice(&output);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(resolution);
  generator.setTitle(QStringLiteral("TARVO"));
}

SvgSurface::SvgSurface(QIODevice& output, QSize size, const TextCodec& codec, int resolution)
    : GeneratorHolder(output, size, resolution), VectorSurface(generator, resolution, resolution, codec) {}

SvgSurface::~SvgSurface() { Finish(); }

}  // namespace tarvo
