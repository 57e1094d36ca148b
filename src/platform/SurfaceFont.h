#pragma once
// A font a surface created from a FontSpec: the Qt font that draws it at a
// fixed reference size, and the cell metrics that scale it to the cell height
// and average character width the FontSpec asks for, and the texts it has
// shaped. A font belongs to the thread that made it, as Qt's fonts do.
#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/FontSubstitution.h"
#include "platform/ShapedTextCache.h"

namespace tarvo {

class SurfaceFont {
 public:
  // Glyphs are drawn at this pixel size and scaled by the painter's transform.
  static constexpr int kReferencePixels = 256;

  // codec decodes the face's name and the texts; it must outlive the font.
  SurfaceFont(const FontSpec& request, const TextCodec& codec);

  const FontSpec& Request() const { return request_; }
  const QFont& Font() const { return font_; }
  // The face of the font itself, without the faces standing in for
  // characters it lacks.
  const QRawFont& OwnFace() const { return ownFace_; }
  // The Shift-JIS text laid out in the font, shaped once for every surface
  // of the process, and kept by the font for the texts it draws again.
  std::shared_ptr<const ShapedText> Shape(std::string_view shiftJis) const;
  // Cell ascent and descent and the average character width, reference pixels.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double AverageWidth() const { return averageWidth_; }
  // The face began with '@': double-byte characters stand upright when the
  // baseline runs downward.
  bool Vertical() const { return vertical_; }

 private:
  SurfaceFont(const FontSpec& request, const TextCodec& codec, const FaceSubstitute& substitute);

  struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const noexcept { return std::hash<std::string_view>()(bytes); }
  };
  // The texts this font drew most recently kept by it, this many at most.
  static constexpr std::size_t kMostKeptTexts = 4096;

  const TextCodec& codec_;
  FontSpec request_;
  bool vertical_;
  QFont font_;
  QRawFont ownFace_;
  QString key_;  // names the font in the cache of shaped texts
  std::size_t keyHash_;
  double ascent_, descent_, averageWidth_;
  mutable std::unordered_map<std::string, std::shared_ptr<const ShapedText>, BytesHash, std::equal_to<>> shaped_;
};

}  // namespace tarvo
