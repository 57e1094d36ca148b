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

// What an entry takes: its key and its text, its glyphs and positions, and
// the map's node and the shared block around them.
std::size_t BytesOf(const QString& fontKey, const ShapedText& shaped) {
  constexpr std::size_t kOverhead = 128;
  return kOverhead + sizeof(ShapedText) + (fontKey.size() + 2 * shaped.text.size()) * sizeof(QChar) +
         shaped.glyphs.size() * (sizeof(std::uint32_t) + sizeof(QPointF));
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

ShapedTextCache::ShapedTextCache(std::size_t mostTexts, std::size_t mostBytes)
    : textsPerShard_(std::max<std::size_t>(1, mostTexts / kShards)), bytesPerShard_(mostBytes / kShards) {}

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
  const std::size_t bytes = BytesOf(fontKey, *made);
  if (bytes > bytesPerShard_) return made;
  std::unique_lock lock(shard.mutex);
  // Another thread may have shaped it meanwhile; the first entry stays.
  if (const auto found = shard.texts.find(key); found != shard.texts.end()) return found->second;
  if (shard.texts.size() >= textsPerShard_ || shard.bytes + bytes > bytesPerShard_) {
    shard.texts.clear();
    shard.bytes = 0;
  }
  shard.bytes += bytes;
  return shard.texts.emplace(key, std::move(made)).first->second;
}

std::size_t ShapedTextCache::Size() const {
  std::size_t size = 0;
  for (const Shard& shard : shards_) {
    std::shared_lock lock(shard.mutex);
    size += shard.texts.size();
  }
  return size;
}

std::size_t ShapedTextCache::Bytes() const {
  std::size_t bytes = 0;
  for (const Shard& shard : shards_) {
    std::shared_lock lock(shard.mutex);
    bytes += shard.bytes;
  }
  return bytes;
}

}  // namespace tarvo
