// A render pass's fill commands on the surfaces a printed sheet uses: the
// colour a fill replaces is the one under its start point, on a PDF page
// (read from the page's shadow of pixels) as on a raster page.
#include <gtest/gtest.h>

#include <QBuffer>

#include "SurfaceTestSupport.h"
#include "core/render/RenderPass.h"
#include "core/render/RenderRequest.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/IconvTextCodec.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

constexpr int kPage = 120;

// A box with a red fill inside, then a blue fill at the same place, which
// floods the red.
std::vector<std::uint8_t> TwoFillsInABox() {
  fixtures::DrawingFields drawing;
  drawing.entities.lines = {{10, 10, 70, 10}, {70, 10, 70, 60}, {70, 60, 10, 60}, {10, 60, 10, 10}};
  drawing.entities.texts = {{30, 30, 50, 30, "$PaintS_F00"}, {30, 30, 50, 30, "$PaintS_00F"}};
  return fixtures::BuildDrawing(drawing);
}

void PrintOnto(Surface& surface, fixtures::DocumentHarness& documents) {
  surface.SetMapping(test::YUpMapping(kPage));
  const DrawingWindow page{0, kPage, kPage, 0};
  RenderRequest request = MakeRenderRequest(documents.doc->SnapshotForPass(), RenderMode::Printer, 1.0, page);
  request.source.display.LPT_Black = 0;
  BuildColorPairs(request);
  CreatePens(request);
  Render(request, surface, nullptr, nullptr);
}

TEST(SurfaceFill, ASecondFillReplacesTheFirstOnAPdfPageAsOnARasterPage) {
  fixtures::DocumentHarness documents;
  ASSERT_TRUE(documents.Load(TwoFillsInABox()));
  IconvTextCodec codec;
  QImage image = test::WhiteImage(kPage, kPage);
  {
    RasterSurface raster(image, codec);
    PrintOnto(raster, documents);
  }
  const Colour blue = Rgb(0, 0, 240);
  const Colour inside =
      Rgb(qRed(image.pixel(40, kPage - 40)), qGreen(image.pixel(40, kPage - 40)), qBlue(image.pixel(40, kPage - 40)));
  ASSERT_EQ(inside, blue) << "the raster page";

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  PdfSurface page(pdf, QPageSize(QSizeF(kPage, kPage), QPageSize::Point), QPageLayout::Portrait, codec, 72);
  PrintOnto(page, documents);
  EXPECT_EQ(page.GetPixel(40, 40), blue) << "the PDF page";
}

}  // namespace
}  // namespace tarvo
