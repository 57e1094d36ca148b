#include <gtest/gtest.h>

#include "core/printing/PrintSheet.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/RecordingSurface.h"

namespace tarvo {
namespace {

// An A3 drawing (518 x 368 units, 420 x 297 mm) printed at magnification 1
// over two sheets across, each 210 mm wide: sheet 1 prints the right half.
TEST(PrintSheet, PrintsTheSheetsPartAndLeavesTheDocumentAsItWas) {
  fixtures::DocumentHarness h;
  fixtures::DrawingFields described;
  described.entities.lines = {{100, 100, 400, 100}};
  ASSERT_TRUE(h.Load(fixtures::BuildDrawing(described)));
  h.doc->Display().OutZoom = 1.0;
  const DrawingWindow view{10, 300, 200, 20};
  h.doc->ViewWindows().SetViewWindow(view);
  const DrawingWindow previous = h.doc->ViewWindows().PreviousWindow();

  PrintSettings settings;
  settings.sheetsAcross = 2;
  settings.sheetColumn = 1;
  const PrintableSize sheet{210, 297};
  settings.printWindow =
      PrintWindowAround(h.doc->Drawing().FrameRect(), sheet, h.doc->Drawing().UnitsPerMm(), 1.0, 2, 1);
  fixtures::RecordingSurface surface(/*printer=*/true);
  PrintSheet(h.doc->SnapshotForPass(), settings, surface,
             {sheet, h.doc->Drawing().TenthMmPerUnit(), h.doc->Drawing().UnitsPerMm()}, nullptr);

  // 0.1 mm per logical unit, the window origin at the sheet's left edge (the paper's middle).
  const double scale = h.doc->Drawing().TenthMmPerUnit();
  EXPECT_EQ(surface.GetMapping().mode, Mapping::Mode::LoMetric);
  EXPECT_EQ(surface.GetMapping().windowOrgX, static_cast<int>(259 * scale));
  const std::vector<std::string> drawn = surface.Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "MoveTo " + std::to_string(static_cast<int>(259 * scale)) + " " +
                          std::to_string(static_cast<int>(100 * scale)));
  EXPECT_EQ(surface.CallsOf("LineTo").at(0).pen.colour, Rgb(0, 0, 0));

  // The screen's windows are those from before the sheet was printed.
  EXPECT_EQ(h.doc->ViewWindows().ViewWindow(), view);
  EXPECT_EQ(h.doc->ViewWindows().PreviousWindow(), previous);
}

}  // namespace
}  // namespace tarvo
