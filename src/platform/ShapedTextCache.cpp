#include "platform/ShapedTextCache.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace tarvo {

const std::vector<ShapedRun>& ShapedTextCache::Shape(const QFont& font, const QString& text) {
  if (lastKey_.isEmpty() || !(font == lastFont_)) {
    lastFont_ = font;
    lastKey_ = font.key();
  }
  QString key = lastKey_;
  key += QChar(0);
  key += text;
  if (const auto found = shaped_.constFind(key); found != shaped_.constEnd()) return *found;
  if (shaped_.size() >= kMostEntries) shaped_.clear();

  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const double baseline = line.isValid() ? line.ascent() : 0;
  std::vector<ShapedRun> runs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    ShapedRun shaped{run.rawFont(), {}, {}};
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    shaped.glyphs.assign(glyphs.begin(), glyphs.end());
    for (const QPointF& p : positions) shaped.positions.emplace_back(p.x(), p.y() - baseline);
    runs.push_back(std::move(shaped));
  }
  return *shaped_.insert(key, std::move(runs));
}

}  // namespace tarvo
