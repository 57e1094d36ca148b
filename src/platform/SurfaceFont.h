#pragma once
// A font a surface created from a FontSpec: the Qt font that draws it at a
// fixed reference size, and the cell metrics that scale it to the cell height
// and average character width the FontSpec asks for.
#include <QFont>
#include <QFontMetricsF>

#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/FontSubstitution.h"

namespace tarvo {

class SurfaceFont {
 public:
  // Glyphs are drawn at this pixel size and scaled by the painter's transform.
  static constexpr int kReferencePixels = 256;

  SurfaceFont(const FontSpec& request, const TextCodec& codec);

  const FontSpec& Request() const { return request_; }
  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  // Cell ascent and descent and the average character width, reference pixels.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double AverageWidth() const { return averageWidth_; }
  // The face began with '@': double-byte characters stand upright when the
  // baseline runs downward.
  bool Vertical() const { return vertical_; }

 private:
  SurfaceFont(const FontSpec& request, const FaceSubstitute& substitute);

  FontSpec request_;
  bool vertical_;
  QFont font_;
  QFontMetricsF metrics_;
  double ascent_, descent_, averageWidth_;
};

}  // namespace tarvo
