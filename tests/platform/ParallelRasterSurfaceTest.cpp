// The raster surface on several cores leaves every pixel as one raster
// surface does: whole passes of a drawing with lines, dashes, arcs, texts,
// fills and points crossing the bands' edges, in screen and print mode, with
// any number of bands; and a pass stopped by input ends where one surface's
// pass ends.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "SurfaceTestSupport.h"
#include "core/printing/PrintSheet.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "core/tasks/TaskPool.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/ParallelRasterSurface.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

constexpr int kWidth = 900, kHeight = 640;

// Everything a pass draws, spread over the paper: short and long lines of
// every type, circles, arcs and tilted ellipses, texts of several kinds
// (some rotated, some vertical), fill commands inside closed boxes, points.
std::vector<std::uint8_t> BusyDrawing() {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), d(-60, 60), r(1, 90);
  fixtures::DrawingFields s;
  auto& e = s.entities;
  for (int i = 0; i < 3000; ++i) {
    const float x1 = x(random), y1 = y(random);
    e.lines.push_back({x1, y1, x1 + d(random), y1 + d(random), static_cast<std::uint8_t>(1 + i % 10),
                       static_cast<std::uint8_t>(i % 9), static_cast<std::uint8_t>(i % 3)});
  }
  for (int i = 0; i < 400; ++i) {
    e.arcs.push_back({x(random), y(random), r(random), static_cast<std::uint16_t>(i % 4 == 0 ? 5000 : 10000), 0,
                      i % 3 == 0 ? 200 * 65536 : 0, i % 5 == 0 ? 25 * 65536 : 0, static_cast<std::uint8_t>(1 + i % 4),
                      static_cast<std::uint8_t>(i % 8)});
  }
  // Boxes to fill, one across the middle of the paper where bands meet.
  for (const float top : {60.0f, 190.0f, 300.0f}) {
    const float left = 40 + top, right = left + 120, bottom = top - 50;
    e.lines.push_back({left, top, right, top});
    e.lines.push_back({right, top, right, bottom});
    e.lines.push_back({right, bottom, left, bottom});
    e.lines.push_back({left, bottom, left, top});
    e.texts.push_back({left + 10, bottom + 10, left + 30, bottom + 10, top < 100 ? "$PaintS" : "$PaintC_0F0", 2});
  }
  for (int i = 0; i < 300; ++i) {
    const float x1 = x(random), y1 = y(random);
    const bool vertical = i % 7 == 0;
    e.texts.push_back({x1, y1, x1 + (vertical ? 0 : 25 + d(random) / 4), y1 - (vertical ? 30 : d(random) / 6),
                       i % 2 ? "TARVO 123" : "\x90\x7D\x96\xCA",  // 図面
                       static_cast<std::uint8_t>(1 + i % 10), 0, static_cast<std::uint8_t>(vertical ? 32 : 0)});
  }
  for (int i = 0; i < 300; ++i) e.points.push_back({x(random), y(random), 0, static_cast<std::uint8_t>(i % 8)});
  return fixtures::BuildDrawing(s);
}

QImage Screen(fixtures::DocumentHarness& h, int bands) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  IconvTextCodec codec;
  const ScreenMapping screen = ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
  const RenderRequest request = MakeScreenRequest(h.doc->SnapshotForPass(), screen);
  if (bands == 0) {
    RasterSurface surface(image, codec);
    surface.SetMapping(screen.mapping);
    Render(request, surface, nullptr, nullptr);
  } else {
    ParallelRasterSurface surface(image, codec, bands);
    EXPECT_EQ(surface.Bands(), bands);
    surface.SetMapping(screen.mapping);
    Render(request, surface, nullptr, nullptr);
    surface.Finish();
  }
  return image;
}

TEST(ParallelRasterSurfaceTest, EveryPixelAsOneSurfaceDrawsIt) {
  fixtures::DocumentHarness h(/*browse=*/true);
  ASSERT_TRUE(h.Load(BusyDrawing()));
  const QImage one = Screen(h, 0);
  EXPECT_GT(test::CountNot(one, qRgb(0, 0, 0)), 20000);
  for (const int bands : {1, 2, 3, 7}) {
    const QImage several = Screen(h, bands);
    ASSERT_EQ(several, one) << bands << " bands";
  }
}

// Polygons of every brush, each across the rows where bands meet.
void DrawPolygons(Surface& s) {
  s.SetMapping(test::YUpMapping(kHeight));
  s.SetBkMode(BackgroundMode::Opaque);
  s.SetBkColor(Rgb(250, 250, 0));
  const BrushSpec brushes[] = {{BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 120, 0)},
                               {BrushSpec::Kind::Hatched, HatchStyle::Cross, Rgb(0, 0, 200)},
                               {BrushSpec::Kind::Hollow}};
  for (int i = 0; i < 30; ++i) {
    s.SelectBrush(brushes[i % 3]);
    const std::int32_t x = 30 * i, y = (i * 97) % kHeight;
    const LogicalPoint corners[] = {{x, y}, {x + 60, y - 250}, {x + 25, y + 240}, {x - 20, y + 30}};
    s.FillPolygon(corners);
  }
}

TEST(ParallelRasterSurfaceTest, PolygonFillsAsOnOneSurface) {
  IconvTextCodec codec;
  QImage one(kWidth, kHeight, QImage::Format_RGB32);
  one.fill(Qt::white);
  {
    RasterSurface surface(one, codec);
    DrawPolygons(surface);
  }
  EXPECT_GT(test::CountNot(one, test::kWhite), 20000);
  for (const int bands : {2, 3, 7}) {
    QImage several(kWidth, kHeight, QImage::Format_RGB32);
    several.fill(Qt::white);
    ParallelRasterSurface surface(several, codec, bands);
    DrawPolygons(surface);
    surface.Finish();
    ASSERT_EQ(several, one) << bands << " bands";
  }
}

TEST(ParallelRasterSurfaceTest, PrintedSheetWithFillsReadFromThePage) {
  // In print mode a fill reads the colour under its start point.
  fixtures::DocumentHarness h(/*browse=*/true);
  ASSERT_TRUE(h.Load(BusyDrawing()));
  const auto print = [&](Surface& surface) {
    PrintSettings sheet;
    const PrintableSize paper{420, 297};
    sheet.printWindow = PrintWindowAround(h.doc->Drawing().FrameRect(), paper, h.doc->Drawing().UnitsPerMm(), 1, 1, 1);
    PrintSheet(h.doc->SnapshotForPass(), sheet, surface,
               {paper, h.doc->Drawing().TenthMmPerUnit(), h.doc->Drawing().UnitsPerMm()}, nullptr);
  };
  IconvTextCodec codec;
  QImage one = test::WhiteImage(kWidth, kHeight);
  one.setDotsPerMeterX(2126);  // 54 dots an inch: the A3 sheet fills the image
  one.setDotsPerMeterY(2126);
  QImage several = one.copy();
  {
    RasterSurface surface(one, codec);
    print(surface);
  }
  {
    ParallelRasterSurface surface(several, codec, 4);
    print(surface);
  }
  EXPECT_GT(test::CountNot(one, test::kWhite), 10000);
  EXPECT_EQ(several, one);
}

// Fills and wide strokes past the picture's budgets are left out or drawn
// thin where one surface does so, though most of them reach only some bands.
constexpr QRgb kLastStroke = qRgb(0, 0, 200);

void DiscsInTheTopRows(Surface& surface) {
  for (int i = 0; i < 300; ++i) {
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(i % 200, 0, 100)});
    surface.Ellipse(-kWidth, -20, 2 * kWidth, 100);
  }
}

void FloodsOfTheWholeImage(Surface& surface) {
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 255, 255)});
  for (int i = 0; i < 40; ++i) surface.ExtFloodFillSurface(5, kHeight - 5, Rgb(255, 255, 255));  // white on white
}

void WideLinesInTheTopRows(Surface& surface) {
  for (int i = 0; i < 2500; ++i) {
    surface.SelectPen({PenStyle::Solid, 40, Rgb(i % 200, 100, 0)});
    surface.MoveTo(0, 30);
    surface.LineTo(kWidth, 30);
  }
  surface.SelectPen({PenStyle::Null, 0, 0});
}

struct BudgetCase {
  const char* name;
  void (*spend)(Surface&);
  // Whether the figures drawn once it is spent show as one surface leaves them.
  bool (*leftOut)(const QImage&);
};

bool LastFillLeftOut(const QImage& image) { return image.pixel(kWidth / 2, kHeight - 5) == test::kWhite; }
bool LastStrokeThin(const QImage& image) { return image.pixel(kWidth / 2, kHeight - 45) != kLastStroke; }

TEST(ParallelRasterSurfaceTest, FillsAndWideStrokesPastTheBudgetsAsOnOneSurface) {
  for (const BudgetCase& c : {BudgetCase{"discs in the top rows", DiscsInTheTopRows, LastFillLeftOut},
                              BudgetCase{"floods of the whole image", FloodsOfTheWholeImage, LastFillLeftOut},
                              BudgetCase{"wide lines in the top rows", WideLinesInTheTopRows, LastStrokeThin}}) {
    const auto draw = [&](Surface& surface) {
      surface.SelectPen({PenStyle::Null, 0, 0});
      c.spend(surface);
      // A disc, a box and a wide line over the whole image, once a budget is spent.
      surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 200, 0)});
      surface.Ellipse(-kWidth, -kHeight, 2 * kWidth, 2 * kHeight);
      surface.Rectangle(0, 0, kWidth, kHeight);
      surface.SelectPen({PenStyle::Solid, 40, Rgb(0, 0, 200)});
      surface.MoveTo(0, kHeight - 30);
      surface.LineTo(kWidth, kHeight - 30);
    };
    IconvTextCodec codec;
    QImage one = test::WhiteImage(kWidth, kHeight);
    {
      RasterSurface surface(one, codec);
      draw(surface);
    }
    EXPECT_TRUE(c.leftOut(one)) << c.name << ": the budget is spent";
    for (const int bands : {2, 3, 5}) {
      QImage several = test::WhiteImage(kWidth, kHeight);
      {
        ParallelRasterSurface surface(several, codec, bands);
        draw(surface);
      }
      EXPECT_EQ(several, one) << c.name << ", " << bands << " bands";
    }
  }
}

// Input that arrives after a given number of looks.
class InputAfter final : public InterruptTest {
 public:
  explicit InputAfter(int looks) : looks_(looks) {}
  bool IsPending(PendingInput input) override { return input == PendingInput::KeyDown && ++seen_ > looks_; }
  void DiscardButtonMessages() override {}

 private:
  int looks_, seen_ = 0;
};

TEST(ParallelRasterSurfaceTest, AnInterruptedPassLeavesWhatOneSurfaceLeaves) {
  fixtures::DocumentHarness h(/*browse=*/true);
  ASSERT_TRUE(h.Load(BusyDrawing()));
  IconvTextCodec codec;
  const ScreenMapping screen = ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
  h.doc->SnapshotForPass();  // a pass has been drawn: any key press stops the next one
  const RenderRequest request = MakeScreenRequest(h.doc->SnapshotForPass(), screen);
  QImage one(kWidth, kHeight, QImage::Format_RGB32), several(kWidth, kHeight, QImage::Format_RGB32);
  one.fill(Qt::black);
  several.fill(Qt::black);
  {
    InputAfter input(12);
    RasterSurface surface(one, codec);
    surface.SetMapping(screen.mapping);
    Render(request, surface, &input, nullptr);
  }
  {
    InputAfter input(12);
    ParallelRasterSurface surface(several, codec, 5);
    surface.SetMapping(screen.mapping);
    Render(request, surface, &input, nullptr);
  }
  EXPECT_GT(test::CountNot(one, qRgb(0, 0, 0)), 100);
  EXPECT_LT(test::CountNot(one, qRgb(0, 0, 0)), test::CountNot(Screen(h, 0), qRgb(0, 0, 0)));
  EXPECT_EQ(several, one);
}

TEST(ParallelRasterSurfaceTest, AnAbandonedPictureFreesThePoolsThreads) {
  // The bands of a pass nobody wants stop after their piece: Finish returns
  // at once, nothing of them stays queued or running, and the pool's threads
  // serve what comes next.
  fixtures::DocumentHarness h(/*browse=*/true);
  ASSERT_TRUE(h.Load(BusyDrawing()));
  TaskPool pool(2);
  IconvTextCodec codec;
  const ScreenMapping screen = ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
  const RenderRequest request = MakeScreenRequest(h.doc->SnapshotForPass(), screen);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    ParallelRasterSurface surface(image, codec, 4, pool);
    surface.SetMapping(screen.mapping);
    Render(request, surface, nullptr, nullptr);
    surface.Abandon();
    surface.Finish();
  }
  pool.WaitIdle();
  bool ran = false;
  pool.Post([&] { ran = true; });
  pool.WaitIdle();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tarvo
