#pragma once
// Texts shaped into glyphs once per font and string, for every surface of the
// process: a drawing draws the same few characters in the same few fonts many
// thousand times, and shaping costs far more than placing the glyphs again.
//
// What is kept is plain data (glyph numbers, positions, the advance), so that
// a text shaped on one thread serves the passes of every other: Qt's font
// engines belong to the thread that made them, so each surface draws the
// glyphs with its own font's face. The cache is split into shards, each with
// a lock of its own that is held only to look up or to add a finished
// entry, never while shaping; entries are shared and outlive their eviction
// for whoever still draws them. It holds a bounded number of texts in a
// bounded number of bytes: a shard that is full starts again empty, and a
// text too long for a shard is shaped for its caller alone.
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace tarvo {

// One string laid out on one line in one font, y down from the start of the
// baseline, in the font's pixels.
struct ShapedText {
  QString text;
  // The distance from the start of the text to where the next would start.
  double advance = 0;
  // Whether the font's own face draws every glyph: the glyphs and their
  // positions are then its own. Otherwise faces standing in for it draw some,
  // and only the painter's own text drawing, which finds them, draws it.
  bool ownFace = false;
  std::vector<std::uint32_t> glyphs;
  std::vector<QPointF> positions;
};

// The glyphs of one face at positions from the start of the baseline, y down:
// one run of a text that the painter's shaping laid out.
struct ShapedRun {
  QRawFont font;
  std::vector<std::uint32_t> glyphs;
  std::vector<QPointF> positions;
};

// Lays text out on one line in font as QPainter draws it, on this thread:
// its runs, and its advance when advance is given.
std::vector<ShapedRun> ShapeRuns(const QFont& font, const QString& text, double* advance = nullptr);

class ShapedTextCache {
 public:
  static constexpr std::size_t kMostTexts = std::size_t{1} << 16;
  static constexpr std::size_t kMostBytes = std::size_t{32} << 20;

  // A cache of at most mostTexts texts (at least one for each shard) taking
  // about mostBytes bytes at most.
  explicit ShapedTextCache(std::size_t mostTexts = kMostTexts, std::size_t mostBytes = kMostBytes);
  // The one cache of the process.
  static ShapedTextCache& Shared();

  // text shaped in font. fontKey names the font (QFont::key()) and
  // fontKeyHash is its hash (qHash), both worked out once per font by the
  // caller; ownFace is font's own face on this thread (QRawFont::fromFont).
  std::shared_ptr<const ShapedText> Shape(const QFont& font, const QString& fontKey, std::size_t fontKeyHash,
                                          const QRawFont& ownFace, const QString& text);
  std::size_t Size() const;
  // What the entries kept take, as the bound counts it.
  std::size_t Bytes() const;

 private:
  struct Key {
    QString font;
    std::size_t fontHash = 0;
    QString text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  static constexpr std::size_t kShards = 16;
  struct Shard {
    mutable std::shared_mutex mutex;
    std::unordered_map<Key, std::shared_ptr<const ShapedText>, KeyHash> texts;
    std::size_t bytes = 0;
  };
  std::size_t textsPerShard_, bytesPerShard_;
  std::array<Shard, kShards> shards_;
};

}  // namespace tarvo
