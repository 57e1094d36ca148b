// The PNG writer: every level gives back the same pixels through an
// independent decoder, across the bands it compresses side by side.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "platform/PngWriter.h"

namespace tarvo {
namespace {

// Noise over a few flat stretches, tall enough for several bands.
QImage TestImage(QImage::Format format, int width, int height) {
  QImage image(width, height, format);
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const bool flat = (x / 50 + y / 40) % 3 == 0;
      row[x] = flat ? qRgba(10, 20, 30, 200) : qRgba(random() % 256, random() % 256, random() % 256, random() % 256);
    }
  }
  image.setDotsPerMeterX(5906);
  image.setDotsPerMeterY(3780);
  return image;
}

struct Case {
  QImage::Format format;
  int width, height, level;
};

class PngWriterTest : public ::testing::TestWithParam<Case> {};

TEST_P(PngWriterTest, DecodesToTheSamePixels) {
  const Case c = GetParam();
  const QImage image = TestImage(c.format, c.width, c.height);
  MemorySink sink;
  ASSERT_TRUE(WritePng(image, c.level, sink));
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(sink.Bytes(), "PNG"));
  const bool alpha = c.format == QImage::Format_ARGB32;
  EXPECT_EQ(decoded.hasAlphaChannel(), alpha);
  const QImage expected = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  ASSERT_EQ(decoded.convertToFormat(expected.format()), expected);
  EXPECT_EQ(decoded.dotsPerMeterX(), 5906);
  EXPECT_EQ(decoded.dotsPerMeterY(), 3780);
}

INSTANTIATE_TEST_SUITE_P(Levels, PngWriterTest,
                         ::testing::Values(Case{QImage::Format_RGB32, 301, 700, 1},
                                           Case{QImage::Format_RGB32, 17, 5, 0},
                                           Case{QImage::Format_ARGB32, 120, 999, 9},
                                           Case{QImage::Format_ARGB32, 1, 1, 1},
                                           Case{QImage::Format_RGB32, 64, 1100, 6}));

TEST(PngWriterTest, HigherLevelsMakeSmallerFiles) {
  const QImage image = TestImage(QImage::Format_RGB32, 200, 400).convertToFormat(QImage::Format_RGB32);
  MemorySink stored, fast, small;
  ASSERT_TRUE(WritePng(image, 0, stored));
  ASSERT_TRUE(WritePng(image, 1, fast));
  ASSERT_TRUE(WritePng(image, 9, small));
  EXPECT_GT(stored.Bytes().size(), fast.Bytes().size());
  EXPECT_GE(fast.Bytes().size(), small.Bytes().size());
}

class RefusingSink final : public OutputSink {
 public:
  bool Write(std::span<const std::uint8_t>) override { return false; }
};

TEST(PngWriterTest, AnEmptyImageOrARefusingSinkFails) {
  MemorySink sink;
  EXPECT_FALSE(WritePng(QImage(), 1, sink));
  RefusingSink refusing;
  EXPECT_FALSE(WritePng(TestImage(QImage::Format_RGB32, 10, 10), 1, refusing));
}

}  // namespace
}  // namespace tarvo
