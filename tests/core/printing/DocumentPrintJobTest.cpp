#include <gtest/gtest.h>

#include "core/pages/DocumentPages.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintRange.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/RecordingSurface.h"

namespace tarvo {
namespace {

using Calls = std::vector<std::string>;

// An A3 drawing with a line on layer 0x00 and one on layer 0x10, printed at
// 100 % in 0.1 mm on two sheets across of a 200 x 280 mm printable area, its
// print window aligned with the frame's lower left corner.
struct JobHarness {
  JobHarness() {
    fixtures::DrawingFields fields;
    fields.entities.lines.push_back({10, 10, 100, 10, 1, 1, 0x00});
    fields.entities.lines.push_back({300, 20, 400, 20, 1, 1, 0x10});
    EXPECT_TRUE(h.Load(fixtures::BuildDrawing(fields)));
    h.doc->Display().OutZoom = 1;
    PrintSettings& p = h.doc->Printing();
    p.sheetsAcross = 2;
    p.sheetsDown = 1;
    p.twipsPrecision = 0;
    const double unitsPerMm = h.doc->Drawing().UnitsPerMm();
    p.printWindow = {0, 280 * unitsPerMm, 400 * unitsPerMm, 0};
  }
  std::unique_ptr<fixtures::RecordingSurface> Print(int n) {
    auto surface = std::make_unique<fixtures::RecordingSurface>(true);
    DocumentPrintJob(*h.doc, printable).PrintPage(n, *surface, nullptr);
    return surface;
  }
  fixtures::DocumentHarness h;
  PrintableSize printable{200, 280};
};

TEST(DocumentPrintJob, EachSheetDrawsOnlyWhatLiesOnIt) {
  JobHarness j;
  EXPECT_EQ(DocumentPrintJob(*j.h.doc, j.printable).PageTotal(), 2);
  const double scale = j.h.doc->Drawing().TenthMmPerUnit();
  const auto left = j.Print(1);
  EXPECT_EQ(left->GetMapping().mode, Mapping::Mode::LoMetric);
  EXPECT_EQ(left->GetMapping().windowOrgX, 0);
  EXPECT_EQ(left->GetMapping().windowOrgY, 2800);
  // Drawing units times 4200 / 518, truncated: the line lands at its millimetres.
  EXPECT_EQ(left->Drawn(), (Calls{"MoveTo " + std::to_string(static_cast<int>(10 * scale)) + " 81",
                                  "LineTo " + std::to_string(static_cast<int>(100 * scale)) + " 81"}));
  const auto right = j.Print(2);
  EXPECT_EQ(right->GetMapping().windowOrgX, 2000);
  EXPECT_EQ(right->Drawn(), (Calls{"MoveTo 2432 162", "LineTo 3243 162"}));
  // The document's own view window is left as it was.
  EXPECT_EQ(j.h.doc->ViewWindows().ViewWindow(), j.h.doc->Drawing().FrameRect());
}

TEST(DocumentPrintJob, PagesPrintInListOrderWithAllTheirSheets) {
  JobHarness j;
  fixtures::ChangeLog changes;
  j.h.doc->AddObserver(&changes);
  EnsureBasePage(*j.h.doc, false);
  Page groundOnly = CapturePage(*j.h.doc);
  groundOnly.groupStates[1] = 0;  // group 1 hidden
  groundOnly.name = "ground";
  Page upperOnly = CapturePage(*j.h.doc);
  upperOnly.groupStates[0] = 0;
  upperOnly.name = "upper";
  j.h.doc->Pages().Append(groundOnly);
  j.h.doc->Pages().Append(upperOnly);
  EXPECT_EQ(DocumentPrintJob(*j.h.doc, j.printable).PageTotal(), 4);

  EXPECT_EQ(j.Print(1)->Drawn().size(), 2u);  // page 1, left sheet: the ground line
  EXPECT_TRUE(j.Print(2)->Drawn().empty());   // page 1, right sheet: the upper line is hidden
  EXPECT_TRUE(j.Print(3)->Drawn().empty());   // page 2, left sheet: the ground line is hidden
  EXPECT_EQ(j.Print(4)->Drawn().size(), 2u);  // page 2, right sheet: the upper line
  // The document stays on the last page printed, its views not redrawn.
  EXPECT_EQ(j.h.doc->Pages().CurrentIndex(), 2);
  EXPECT_EQ(changes.Redraws(), 0);
  j.h.doc->RemoveObserver(&changes);
}

// One sheet drawn on its own shows the drawing as it is, even when the
// document has pages: the page a job would print first is not put into effect.
TEST(DocumentPrintJob, ASheetDrawnOnItsOwnShowsTheStatesInEffect) {
  JobHarness j;
  EnsureBasePage(*j.h.doc, false);
  Page nothing = CapturePage(*j.h.doc);
  nothing.groupStates.fill(0);
  nothing.name = "nothing";
  j.h.doc->Pages().Append(nothing);
  ASSERT_TRUE(j.Print(2)->Drawn().empty());  // the job's first page shows nothing

  ApplyPage(*j.h.doc, 0, false);
  fixtures::RecordingSurface right(true);
  DocumentPrintJob(*j.h.doc, j.printable).DrawSheet(1, 0, right, nullptr);
  EXPECT_EQ(right.GetMapping().windowOrgX, 2000);
  EXPECT_EQ(right.Drawn(), (Calls{"MoveTo 2432 162", "LineTo 3243 162"}));
  EXPECT_EQ(j.h.doc->Pages().CurrentIndex(), 0);
}

TEST(DocumentPrintJob, TwipsPrecisionScalesTheSameMillimetres) {
  JobHarness j;
  j.h.doc->Printing().twipsPrecision = 1;
  const auto left = j.Print(1);
  EXPECT_EQ(left->GetMapping().mode, Mapping::Mode::Twips);
  const double scale = j.h.doc->Drawing().TenthMmPerUnit() * 5.669291624;
  const auto lines = left->Drawn();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "LineTo " + std::to_string(static_cast<int>(100 * scale)) + " " +
                          std::to_string(static_cast<int>(10 * scale)));
}

TEST(DocumentPrintJob, ADocumentWithoutADrawingPrintsBlankPages) {
  fixtures::DocumentHarness empty;
  fixtures::RecordingSurface surface(true);
  DocumentPrintJob job(*empty.doc, {200, 280});
  EXPECT_EQ(job.PageTotal(), 1);
  job.PrintPage(1, surface, nullptr);
  EXPECT_TRUE(surface.Calls().empty());
}

TEST(DocumentPrintJob, ComputePrintWindowOnTheDocumentUsesItsVisibleExtents) {
  JobHarness j;
  j.h.doc->Display().PrintRect = kAutomaticRange;
  j.h.doc->Printing().sheetsAcross = 1;
  const DrawingWindow w = ComputePrintWindow(*j.h.doc, j.printable);
  EXPECT_EQ(w, j.h.doc->Printing().printWindow);
  EXPECT_NEAR((w.xmin + w.xmax) / 2, 205, 1e-9);
  EXPECT_NEAR((w.ymin + w.ymax) / 2, 15, 1e-9);
  EXPECT_NEAR(w.xmax - w.xmin, 200 * j.h.doc->Drawing().UnitsPerMm(), 1e-9);
}

}  // namespace
}  // namespace tarvo
