// Texts shaped once for every surface: what is kept is the painter's own
// layout (advance and glyphs), one entry serves every thread, the cache keeps
// to its bound, and the glyphs drawn from it give the pixels of the painter's
// own text drawing.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <atomic>
#include <thread>
#include <vector>

#include "SurfaceTestSupport.h"
#include "platform/RasterSurface.h"
#include "platform/ShapedTextCache.h"
#include "platform/SurfaceFont.h"
#include "platform/SurfaceText.h"

namespace tarvo {
namespace {

const std::string kGothic = "ＭＳ ゴシック";
const std::string kMincho = "ＭＳ 明朝";

std::shared_ptr<const ShapedText> ShapeIn(ShapedTextCache& cache, const SurfaceFont& font, const QString& text) {
  const QString key = font.Font().key();
  return cache.Shape(font.Font(), key, qHash(key), font.OwnFace(), text);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

FontSpec Styled(const TextCodec& codec, const std::string& face, int weight, bool italic) {
  FontSpec wanted = test::Font(codec, face, 40);
  wanted.weight = weight;
  wanted.italic = italic;
  return wanted;
}

TEST(ShapedTextCacheTest, KeepsThePaintersAdvanceAndTheOwnFacesGlyphs) {
  IconvTextCodec codec;
  const struct {
    const char* text;
    bool ownFace;  // the IPA faces draw it themselves
  } cases[] = {{"A", true},    {" ", true}, {"漢", true},           {"A漢 x", true},
               {"ＭＳ", true}, {"･", true}, {"\xEF\xBF\xBD", false}};
  for (const FontSpec& wanted :
       {Styled(codec, kGothic, 400, false), Styled(codec, kGothic, 700, false), Styled(codec, kMincho, 400, true)}) {
    const SurfaceFont font(wanted, codec);
    ShapedTextCache cache;
    for (const auto& c : cases) {
      const QString text = QString::fromUtf8(c.text);
      const std::shared_ptr<const ShapedText> shaped = ShapeIn(cache, font, text);
      EXPECT_EQ(shaped->text, text) << c.text;
      EXPECT_DOUBLE_EQ(shaped->advance, QFontMetricsF(font.Font()).horizontalAdvance(text)) << c.text;
      ASSERT_EQ(shaped->ownFace, c.ownFace) << c.text;
      if (!c.ownFace) continue;
      const QList<quint32> glyphs = font.OwnFace().glyphIndexesForString(text);
      EXPECT_EQ(std::vector<std::uint32_t>(glyphs.begin(), glyphs.end()), shaped->glyphs) << c.text;
      ASSERT_EQ(shaped->positions.size(), shaped->glyphs.size()) << c.text;
      EXPECT_EQ(shaped->positions.front(), QPointF(0, 0)) << c.text;  // from the start of the baseline
    }
  }
}

TEST(ShapedTextCacheTest, ShapesEachTextOnceForEachFont) {
  IconvTextCodec codec;
  const SurfaceFont regular(Styled(codec, kGothic, 400, false), codec);
  const SurfaceFont again(Styled(codec, kGothic, 400, false), codec);
  const SurfaceFont bold(Styled(codec, kGothic, 700, false), codec);
  ShapedTextCache cache;
  const auto first = ShapeIn(cache, regular, "TARVO");
  EXPECT_EQ(ShapeIn(cache, again, "TARVO"), first);
  EXPECT_NE(ShapeIn(cache, bold, "TARVO"), first);
  EXPECT_NE(ShapeIn(cache, regular, "TARVO "), first);
  EXPECT_EQ(cache.Size(), 3u);
  // A surface font asks the process's cache by the text's Shift-JIS bytes.
  const auto byBytes = regular.Shape(codec.FromUtf8("図面"));
  EXPECT_EQ(byBytes->text, QString::fromUtf8("図面"));
  EXPECT_EQ(again.Shape(codec.FromUtf8("図面")), byBytes);
}

TEST(ShapedTextCacheTest, HoldsNoMoreThanItsBoundAndEntriesOutliveTheirEviction) {
  IconvTextCodec codec;
  const SurfaceFont font(Styled(codec, kGothic, 400, false), codec);
  ShapedTextCache cache(64);
  const auto early = ShapeIn(cache, font, "0");
  for (int i = 1; i < 600; ++i) {
    ShapeIn(cache, font, QString::number(i));
    ASSERT_LE(cache.Size(), 64u) << i;
  }
  EXPECT_EQ(early->text, QStringLiteral("0"));
  EXPECT_EQ(early->glyphs.size(), 1u);
}

// However long the texts, the cache keeps to its bytes: a text longer than a
// shard may hold is shaped all the same and handed over without being kept.
TEST(ShapedTextCacheTest, KeepsToItsBytesWhateverTheLengthOfTheTexts) {
  IconvTextCodec codec;
  const SurfaceFont font(Styled(codec, kGothic, 400, false), codec);
  constexpr std::size_t kBytes = 16 * 4096;  // 4 KiB for each shard
  ShapedTextCache cache(1 << 16, kBytes);
  for (int i = 0; i < 400; ++i) {
    ShapeIn(cache, font, QString(40, QChar('a' + i % 26)) + QString::number(i));
    ASSERT_LE(cache.Bytes(), kBytes) << i;
  }
  EXPECT_GT(cache.Size(), 16u);  // short texts are kept
  const QString tooLong(4096, QChar(0x6F22));
  const std::size_t kept = cache.Size();
  const auto shaped = ShapeIn(cache, font, tooLong);
  EXPECT_EQ(shaped->text, tooLong);
  EXPECT_EQ(shaped->glyphs.size(), 4096u);
  EXPECT_EQ(cache.Size(), kept);
  EXPECT_NE(ShapeIn(cache, font, tooLong), shaped);  // shaped again: not kept
}

// Threads, each with fonts of its own as surfaces have, shape the same texts
// at once: each text gets one entry, with the layout one thread alone gives.
TEST(ShapedTextCacheTest, ThreadsShareOneEntryForEachText) {
  IconvTextCodec codec;
  constexpr int kThreads = 6, kTexts = 200;
  std::vector<QString> texts;
  for (int i = 0; i < kTexts; ++i) texts.push_back(QString(QChar(0x4E00 + i)) + QString::number(i % 7));
  const SurfaceFont alone(Styled(codec, kMincho, 400, false), codec);
  std::vector<double> advances;
  for (const QString& text : texts) advances.push_back(QFontMetricsF(alone.Font()).horizontalAdvance(text));

  ShapedTextCache cache;
  std::vector<std::vector<std::shared_ptr<const ShapedText>>> got(kThreads);
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const SurfaceFont font(Styled(codec, kMincho, 400, false), codec);
      ++ready;
      while (ready < kThreads) std::this_thread::yield();
      for (int i = 0; i < kTexts; ++i) got[t].push_back(ShapeIn(cache, font, texts[(i * (t + 1)) % kTexts]));
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<const ShapedText*> entry(kTexts, nullptr);
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kTexts; ++i) {
      const int k = (i * (t + 1)) % kTexts;
      const ShapedText* shaped = got[t][i].get();
      if (entry[k] == nullptr) entry[k] = shaped;
      EXPECT_EQ(shaped, entry[k]) << "thread " << t << ", text " << k;
      EXPECT_DOUBLE_EQ(shaped->advance, advances[k]) << "text " << k;
    }
  }
}

// The surface draws the glyphs it keeps; the painter's own text drawing of
// the same layout must give the very same pixels, small or large, turned,
// stretched, upright in a vertical face, or drawn by a face standing in.
TEST(ShapedTextCacheTest, GlyphsDrawThePixelsOfThePaintersOwnTextDrawing) {
  IconvTextCodec codec;
  const struct {
    const char* name;
    std::string face;
    int height, escapement, width, weight;
    bool italic;
    const char* text;
  } cases[] = {
      {"ordinary", kGothic, 24, 0, 0, 400, false, "TARVO 123"},
      {"kanji, bold", kGothic, 30, 0, 0, 700, false, "図面の文字"},
      {"italic Mincho", kMincho, 28, 0, 0, 400, true, "Aa図"},
      {"turned", kGothic, 26, 300, 0, 400, false, "斜め text"},
      {"stretched", kGothic, 20, 0, 18, 400, false, "WIDE"},
      {"vertical face", "@" + kGothic, 24, 2700, 0, 400, false, "縦AB書き"},
      {"a pixel tall", kGothic, 2, 0, 0, 400, false, "TARVO"},
      {"two pixels tall, turned", kMincho, 3, 1200, 0, 400, false, "小さい"},
      {"larger than the glyph cache", kGothic, 150, 0, 0, 400, false, "Ag"},
      {"a face standing in", kGothic, 24, 0, 0, 400, false, "A\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    FontSpec wanted = test::Font(codec, c.face, c.height, c.escapement, c.width);
    wanted.weight = c.weight;
    wanted.italic = c.italic;
    const std::string bytes = codec.FromUtf8(c.text);
    QImage drawn = test::WhiteImage(400, 300);
    {
      RasterSurface surface(drawn, codec);
      surface.SetBkMode(BackgroundMode::Transparent);
      surface.SetTextAlign(kAlignCenter | kAlignBaseline);
      surface.SetTextColor(Rgb(20, 40, 160));
      surface.SelectFont(surface.CreateFont(wanted));
      surface.TextOut(200, 160, bytes);
    }
    QImage expected = test::WhiteImage(400, 300);
    {
      const SurfaceFont font(wanted, codec);
      TextPlacement placement;
      placement.origin = QPointF(200, 160);
      placement.mapping =
          ComputeMappingTransform(Mapping{}, RasterSurface::DpiXOf(expected), RasterSurface::DpiYOf(expected));
      placement.align = kAlignCenter | kAlignBaseline;
      const std::optional<LaidOutText> laid = LayOutSurfaceText(font, placement, bytes);
      ASSERT_TRUE(laid.has_value()) << c.name;
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
      painter.setPen(QColor(20, 40, 160));
      painter.setFont(font.Font());
      for (const TextPiece& piece : laid->pieces) {
        painter.setTransform(piece.toDevice);
        painter.drawText(piece.at, piece.shaped->text);
      }
    }
    EXPECT_GT(test::CountNot(drawn, test::kWhite), 0) << c.name;
    ASSERT_EQ(drawn.size(), expected.size()) << c.name;
    EXPECT_EQ(DifferingPixels(drawn, expected), 0) << c.name;
  }
}

}  // namespace
}  // namespace tarvo
