#include "platform/ShapedTextCache.h"

#include <QGlyphRun>
#include <QHashFunctions>
#include <QTextLayout>
#include <algorithm>
#include <mutex>

namespace tarvo {
namespace {

// The text's entry: its glyphs when the font's own face draws them all.
std::shared_ptr<const ShapedText> MakeEntry(const QFont& font, const QRawFont& ownFace, const QString& text) {
  auto shaped = std::make_shared<ShapedText>();
  shaped->text = text;
  std::vector<ShapedRun> runs = ShapeRuns(font, text, &shaped->advance);
  shaped->ownFace = std::all_of(runs.begin(), runs.end(), [&](const ShapedRun& run) { return run.font == ownFace; });
  if (shaped->ownFace) {
    for (const ShapedRun& run : runs) {
      shaped->glyphs.insert(shaped->glyphs.end(), run.glyphs.begin(), run.glyphs.end());
      shaped->positions.insert(shaped->positions.end(), run.positions.begin(), run.positions.end());
    }
  }
  return shaped;
}

}  // namespace

std::vector<ShapedRun> ShapeRuns(const QFont& font, const QString& text, double* advance) {
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const double baseline = line.isValid() ? line.ascent() : 0;
  if (advance != nullptr) *advance = line.isValid() ? line.horizontalAdvance() : 0;
  std::vector<ShapedRun> runs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    ShapedRun shaped{run.rawFont(), {}, {}};
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    shaped.glyphs.assign(glyphs.begin(), glyphs.end());
    for (const QPointF& p : positions) shaped.positions.emplace_back(p.x(), p.y() - baseline);
    runs.push_back(std::move(shaped));
  }
  return runs;
}

ShapedTextCache::ShapedTextCache(std::size_t mostTexts)
    : textsPerShard_(std::max<std::size_t>(1, mostTexts / kShards)) {}

ShapedTextCache& ShapedTextCache::Shared() {
  static ShapedTextCache cache;
  return cache;
}

std::size_t ShapedTextCache::KeyHash::operator()(const Key& key) const noexcept {
  return key.fontHash ^ (qHash(key.text) * 0x9E3779B97F4A7C15ull);
}

std::shared_ptr<const ShapedText> ShapedTextCache::Shape(const QFont& font, const QString& fontKey,
                                                         std::size_t fontKeyHash, const QRawFont& ownFace,
                                                         const QString& text) {
  const Key key{fontKey, fontKeyHash, text};
  // The high bits choose the shard; the map's buckets take the low ones.
  Shard& shard = shards_[(KeyHash()(key) >> 48) % kShards];
  {
    std::shared_lock lock(shard.mutex);
    if (const auto found = shard.texts.find(key); found != shard.texts.end()) return found->second;
  }
  std::shared_ptr<const ShapedText> made = MakeEntry(font, ownFace, text);
  std::unique_lock lock(shard.mutex);
  if (shard.texts.size() >= textsPerShard_) shard.texts.clear();
  // Another thread may have shaped it meanwhile; the first entry stays.
  return shard.texts.try_emplace(key, std::move(made)).first->second;
}

std::size_t ShapedTextCache::Size() const {
  std::size_t size = 0;
  for (const Shard& shard : shards_) {
    std::shared_lock lock(shard.mutex);
    size += shard.texts.size();
  }
  return size;
}

}  // namespace tarvo
