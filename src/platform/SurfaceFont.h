#pragma once
// A font a surface created from a FontSpec: the Qt font that draws it at a
// fixed reference size, and the cell metrics that scale it to the cell height
// and average character width the FontSpec asks for. A font belongs to the
// thread that made it, as Qt's fonts do.
#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstddef>
#include <memory>

#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/FontSubstitution.h"
#include "platform/ShapedTextCache.h"

namespace tarvo {

class SurfaceFont {
 public:
  // Glyphs are drawn at this pixel size and scaled by the painter's transform.
  static constexpr int kReferencePixels = 256;

  SurfaceFont(const FontSpec& request, const TextCodec& codec);

  const FontSpec& Request() const { return request_; }
  const QFont& Font() const { return font_; }
  // The face of the font itself, without the faces standing in for
  // characters it lacks.
  const QRawFont& OwnFace() const { return ownFace_; }
  // text laid out in the font, shaped once for every surface of the process.
  std::shared_ptr<const ShapedText> Shape(const QString& text) const;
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
  QRawFont ownFace_;
  QString key_;  // names the font in the cache of shaped texts
  std::size_t keyHash_;
  double ascent_, descent_, averageWidth_;
};

}  // namespace tarvo
