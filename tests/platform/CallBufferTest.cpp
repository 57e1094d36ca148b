// The call buffer a vector surface keeps for its shadow, and what the vector
// surface does with it: replay on the first pixel read of a page, a new page
// that keeps the state, and consecutive lines sent to the device as one path.
#include <gtest/gtest.h>

#include <QBuffer>

#include "SurfaceTestSupport.h"
#include "platform/CallBuffer.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 120;

// Every kind of call, with state changes between the drawing.
void DrawEverything(Surface& s, const TextCodec& codec) {
  s.SetMapping(test::YUpMapping(kSize));
  s.SetBkMode(BackgroundMode::Opaque);
  s.SetBkColor(Rgb(250, 240, 0));
  s.SelectPen({PenStyle::Dot, 0, Rgb(200, 0, 0)});
  s.MoveTo(5, 5);
  s.LineTo(110, 5);
  s.LineTo(110, 60);
  s.SelectPen({PenStyle::Solid, 3, Rgb(0, 90, 0)});
  s.LineTo(5, 100);
  s.SelectBrush({BrushSpec::Kind::Hatched, HatchStyle::Cross, Rgb(0, 0, 200)});
  s.Rectangle(20, 50, 60, 20);
  s.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  s.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 150, 150)});
  s.Ellipse(70, 110, 100, 80);
  s.Arc(10, 115, 50, 75, 50, 95, 30, 115);
  s.SetROP2(RasterOp::NotXorPen);
  s.MoveTo(0, 0);
  s.LineTo(119, 119);
  s.SetROP2(RasterOp::CopyPen);
  s.SetPixelV(115, 115, Rgb(1, 2, 3));
  s.SelectBrush({BrushSpec::Kind::Hatched, HatchStyle::DiagonalCross, Rgb(120, 60, 0)});
  const LogicalPoint wedge[] = {{80, 20}, {115, 10}, {100, 45}, {90, 30}};
  s.FillPolygon(wedge);
  // Font ids as a fresh surface gives them; the recording leaves numbering to its target.
  s.CreateFont(test::Font(codec, "ＭＳ ゴシック", 18));
  s.CreateFont(test::Font(codec, "ＭＳ 明朝", 30, 900));
  s.DeleteFont(1);
  s.SelectFont(2);
  s.SetTextAlign(kAlignLeft | kAlignBaseline);
  s.SetTextColor(Rgb(120, 0, 120));
  s.TextOut(60, 40, codec.FromUtf8("図A"));
}

TEST(CallBufferTest, ReplayDrawsWhatTheCallsDrawDirectly) {
  IconvTextCodec codec;
  QImage direct = test::WhiteImage(kSize, kSize);
  QImage replayed = test::WhiteImage(kSize, kSize);
  {
    RasterSurface surface(direct, codec);
    DrawEverything(surface, codec);
  }
  CallBuffer recording;
  DrawEverything(recording, codec);
  EXPECT_FALSE(recording.Empty());
  {
    RasterSurface surface(replayed, codec);
    recording.ReplayOnto(surface);
  }
  EXPECT_TRUE(recording.Empty());
  EXPECT_GT(test::CountNot(direct, test::kWhite), 1000);
  EXPECT_EQ(replayed, direct);
}

TEST(CallBufferTest, DroppedDrawingKeepsThePenThePositionAndTheMapping) {
  IconvTextCodec codec;
  CallBuffer recording;
  recording.SetMapping(test::YUpMapping(kSize));
  recording.SelectPen({PenStyle::Solid, 0, Rgb(200, 0, 0)});
  recording.MoveTo(10, 10);
  recording.LineTo(100, 10);
  recording.DropDrawing();
  recording.LineTo(100, 100);
  QImage image = test::WhiteImage(kSize, kSize);
  {
    RasterSurface surface(image, codec);
    recording.ReplayOnto(surface);
  }
  // Only the vertical line from the kept position, in the kept pen, y up.
  EXPECT_EQ(test::InkBounds(image), QRect(QPoint(100, 20), QPoint(100, 109)));
  EXPECT_EQ(image.pixel(100, 50), qRgb(200, 0, 0));
}

TEST(CallBufferTest, ShadowOfANewPageHoldsOnlyThatPageWithTheStateBefore) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  DeviceSink sink(buffer);
  PdfSurface surface(sink, QPageSize(QPageSize::A5), QPageLayout::Landscape, codec);
  for (const bool readFirstPage : {false, true}) {
    Mapping metric;
    metric.mode = Mapping::Mode::LoMetric;
    surface.SetMapping(metric);
    surface.SelectPen({PenStyle::Solid, 0, Rgb(200, 0, 0)});
    surface.MoveTo(0, -100);
    surface.LineTo(1000, -100);
    if (readFirstPage) {
      EXPECT_EQ(surface.GetPixel(500, -100), Rgb(200, 0, 0));
    }
    ASSERT_TRUE(surface.NewPage());
    surface.LineTo(1000, -300);  // from where the first page's line ended
    EXPECT_EQ(surface.GetPixel(500, -100), Rgb(255, 255, 255)) << readFirstPage;
    EXPECT_EQ(surface.GetPixel(1000, -200), Rgb(200, 0, 0)) << readFirstPage;
    ASSERT_TRUE(surface.NewPage());
  }
}

int Count(const QByteArray& text, const char* what) { return static_cast<int>(text.count(what)); }

TEST(CallBufferTest, ConsecutiveLinesOfOnePenAreOnePathOnTheDevice) {
  struct Case {
    const char* name;
    bool changePen, drawBetween;
    int paths;
  };
  const Case cases[] = {
      {"one pen", false, false, 1},
      {"a new pen after three lines", true, false, 2},
      {"a rectangle after three lines", false, true, 3},
  };
  IconvTextCodec codec;
  for (const Case& c : cases) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      SvgSurface surface(buffer, QSize(kSize, kSize), codec);
      surface.SelectBrush({BrushSpec::Kind::Hollow});
      surface.MoveTo(10, 10);
      surface.LineTo(50, 10);
      surface.LineTo(50, 50);
      surface.MoveTo(70, 70);
      surface.LineTo(90, 90);
      if (c.changePen) surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 255)});
      if (c.drawBetween) surface.Rectangle(100, 100, 110, 110);
      surface.MoveTo(10, 100);
      surface.LineTo(40, 100);
    }
    const QByteArray svg = buffer.data();
    EXPECT_EQ(Count(svg, "<path"), c.paths) << c.name << "\n" << svg.constData();
    // Each line keeps its own ends: joined where one starts at the last one's end.
    EXPECT_EQ(Count(svg, "M"), 3 + c.drawBetween) << c.name << "\n" << svg.constData();
  }
}

}  // namespace
}  // namespace tarvo
