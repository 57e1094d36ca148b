#pragma once
// Texts shaped into glyphs once per font and string: a drawing draws the
// same few characters in the same few fonts many thousand times, and shaping
// costs far more than placing the glyphs again.
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <vector>

namespace tarvo {

// The glyphs of one font (the font asked for, or one standing in for
// characters it lacks), at positions from the start of the baseline, y down.
struct ShapedRun {
  QRawFont font;
  std::vector<std::uint32_t> glyphs;
  std::vector<QPointF> positions;
};

class ShapedTextCache {
 public:
  // The runs of text laid out on one line in font, as QPainter draws it.
  const std::vector<ShapedRun>& Shape(const QFont& font, const QString& text);

 private:
  static constexpr qsizetype kMostEntries = 1 << 14;
  QHash<QString, std::vector<ShapedRun>> shaped_;
  // The key of the font asked for last: texts come in runs of one font.
  QFont lastFont_;
  QString lastKey_;
};

}  // namespace tarvo
