#pragma once
// A surface that writes an SVG image: lines and fills as paths, texts as
// text elements.
#include <QIODevice>
#include <QSize>
#include <QSvgGenerator>

#include "platform/VectorSurface.h"

namespace tarvo {

namespace svg_surface_detail {
// Holds the generator in a base of its own, so that it exists before the
// surface starts painting on it and outlives the end of painting.
struct GeneratorHolder {
  GeneratorHolder(QIODevice& output, QSize size, int resolution);
  QSvgGenerator generator;
};
}  // namespace svg_surface_detail

class SvgSurface final : private svg_surface_detail::GeneratorHolder, public VectorSurface {
 public:
  static constexpr int kDefaultResolution = 96;

  // size is in device units, resolution of them per inch. The image is
  // complete when the surface is destroyed.
  SvgSurface(QIODevice& output, QSize size, const TextCodec& codec, int resolution = kDefaultResolution);
  ~SvgSurface() override;
};

}  // namespace tarvo
