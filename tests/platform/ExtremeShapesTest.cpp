// Shapes and pens far larger than any device, as a damaged file's point size
// or pen width asks for: every surface draws what the device can show of
// them, without arithmetic overflow (the sanitizer build checks) and without
// a warning from Qt for each one.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSvgRenderer>
#include <climits>
#include <functional>
#include <memory>

#include "SurfaceTestSupport.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 40;
constexpr Colour kInk = Rgb(0, 0, 200);

// Counts Qt's warnings while it lives.
class QtWarnings {
 public:
  QtWarnings() : previous_(qInstallMessageHandler(Count)) { count = 0; }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  static inline int count = 0;

 private:
  static void Count(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtDebugMsg && type != QtInfoMsg) ++count;
  }
  QtMessageHandler previous_;
};

// The surface kinds, each drawing into something a test can look at as pixels.
enum class Kind { Raster, Svg, Pdf };

class Canvas {
 public:
  explicit Canvas(Kind kind) : kind_(kind), image_(test::WhiteImage(kSize, kSize)) {
    buffer_.open(QIODevice::WriteOnly);
    if (kind == Kind::Raster) {
      surface_ = std::make_unique<RasterSurface>(image_, codec_);
    } else if (kind == Kind::Svg) {
      surface_ = std::make_unique<SvgSurface>(buffer_, QSize(kSize, kSize), codec_);
    } else {
      surface_ = std::make_unique<PdfSurface>(buffer_, QPageSize(QSizeF(kSize, kSize), QPageSize::Point),
                                              QPageLayout::Portrait, codec_, 72);
    }
  }
  Surface& S() { return *surface_; }
  // The picture drawn, as pixels (a PDF is not looked into: it is made).
  QImage Finish() {
    surface_.reset();
    if (kind_ == Kind::Svg) {
      QSvgRenderer renderer(buffer_.data());
      EXPECT_TRUE(renderer.isValid());
      QPainter painter(&image_);
      renderer.render(&painter);
    }
    if (kind_ == Kind::Pdf) {
      EXPECT_TRUE(buffer_.data().startsWith("%PDF"));
    }
    return image_;
  }
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
  IconvTextCodec codec_;
  QImage image_;
  QBuffer buffer_;
  std::unique_ptr<Surface> surface_;
};

struct ExtremeCase {
  const char* name;
  Kind kind;
  std::function<void(Surface&)> draw;
};

constexpr std::int32_t kFar = INT_MAX;

void HugeDisc(Surface& s) { s.Ellipse(-kFar, -kFar, kFar, kFar); }
void HugeRectangle(Surface& s) { s.Rectangle(-kFar, -kFar, kFar, kFar); }
void HugePolygon(Surface& s) {
  const LogicalPoint corners[] = {{-kFar, -kFar}, {kFar, -kFar + 5}, {kFar - 9, kFar}, {-kFar, kFar - 3}};
  s.FillPolygon(corners);
}
void WidePenLine(Surface& s) {
  s.SelectPen({PenStyle::Solid, kFar, kInk});
  s.MoveTo(0, 0);
  s.LineTo(10, 10);
}
// The arc of a circle a billion units round whose right edge passes the device.
void WidePenArc(Surface& s) {
  s.SelectPen({PenStyle::Solid, kFar, kInk});
  s.Arc(-1999999990, -1000000000, 10, 1000000020, 10, -1000, 10, 1000);
}

// Every case covers the whole device with ink.
const ExtremeCase kCases[] = {
    {"HugeDiscRaster", Kind::Raster, HugeDisc},
    {"HugeDiscSvg", Kind::Svg, HugeDisc},
    {"HugeDiscPdf", Kind::Pdf, HugeDisc},
    {"HugeRectangleRaster", Kind::Raster, HugeRectangle},
    {"HugeRectangleSvg", Kind::Svg, HugeRectangle},
    {"WidePenRaster", Kind::Raster, WidePenLine},
    {"WidePenSvg", Kind::Svg, WidePenLine},
    {"WidePenPdf", Kind::Pdf, WidePenLine},
    {"WidePenArcRaster", Kind::Raster, WidePenArc},
    {"WidePenArcSvg", Kind::Svg, WidePenArc},
    {"HugePolygonRaster", Kind::Raster, HugePolygon},
    {"HugePolygonSvg", Kind::Svg, HugePolygon},
    {"HugePolygonPdf", Kind::Pdf, HugePolygon},
};

class ExtremeShapesTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeShapesTest, CoverTheDeviceWithoutOverflowOrWarnings) {
  const QtWarnings warnings;
  Canvas canvas(GetParam().kind);
  Mapping twice;  // two device units a logical unit, so that widths pass any integer
  twice.mode = Mapping::Mode::Anisotropic;
  twice.windowExtX = twice.windowExtY = 1;
  twice.viewportExtX = twice.viewportExtY = 2;
  canvas.S().SetMapping(twice);
  canvas.S().SelectPen({PenStyle::Solid, 0, kInk});
  canvas.S().SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kInk});
  for (int i = 0; i < 3; ++i) GetParam().draw(canvas.S());
  const QImage picture = canvas.Finish();
  EXPECT_EQ(QtWarnings::count, 0) << "Qt warned while drawing";
  if (canvas.kind() != Kind::Pdf) {
    EXPECT_EQ(test::CountNot(picture, test::kWhite), kSize * kSize) << "the device is not covered";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtremeShapesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The disc of a circle a billion units round whose box ends at x = 20 (the
// box's last column and, without a pen, one more are left out): what lies
// left of the edge is covered, the rest not.
class HugeDiscEdgeTest : public ::testing::TestWithParam<Kind> {};

TEST_P(HugeDiscEdgeTest, CoversOnlyItsSideOfTheEdge) {
  Canvas canvas(GetParam());
  canvas.S().SelectPen({PenStyle::Null, 0, kInk});
  canvas.S().SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kInk});
  canvas.S().Ellipse(-1999999980, -999999980, 20, 1000000020);
  const QImage picture = canvas.Finish();
  for (int y = 0; y < kSize; ++y) {
    EXPECT_TRUE(test::IsSet(picture, 18, y)) << y;
    EXPECT_FALSE(test::IsSet(picture, 21, y)) << y;
  }
  EXPECT_EQ(test::InkBounds(picture), QRect(0, 0, 19, kSize));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, HugeDiscEdgeTest, ::testing::Values(Kind::Raster, Kind::Svg),
                         [](const auto& info) { return info.param == Kind::Raster ? "Raster" : "Svg"; });

}  // namespace
}  // namespace tarvo
