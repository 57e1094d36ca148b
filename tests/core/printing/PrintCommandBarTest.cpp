#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/printing/PrintCommandBar.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrintingFakes.h"
#include "core/printing/PrintingTexts.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using printing_testing::FakeBarHost;
using printing_testing::FakePrinter;

// An A3 drawing (518 units over 420 mm) in a view of 840 x 600 pixels, its
// printer's printable area 400 x 280 mm, the bar opened on it.
struct BarHarness {
  BarHarness() : cache(printer), bar(*h.doc, cache, host) {
    fixtures::DrawingFields fields;
    fields.entities.lines.push_back({100, 100, 300, 200});
    EXPECT_TRUE(h.Load(fixtures::BuildDrawing(fields)));
    h.doc->Display().OutZoom = 1.0;
    h.doc->Display().PrintRect = kFrameRange;
    host.mapping = ComputeScreenMapping(h.doc->Drawing().FrameRect(), 840, 600);
    h.doc->AddObserver(&changes);
    bar.SetInitialised();
    bar.Initialise();
  }
  ~BarHarness() { h.doc->RemoveObserver(&changes); }
  DisplayState& D() { return h.doc->Display(); }
  PrintSettings& P() { return h.doc->Printing(); }

  fixtures::DocumentHarness h;
  fixtures::ChangeLog changes;
  FakePrinter printer;
  PrintableSizeCache cache;
  FakeBarHost host;
  PrintCommandBar bar;
};

TEST(PrintCommandBar, InitialiseShowsTheDocumentAndOutlinesItsPrintWindow) {
  BarHarness b;
  EXPECT_EQ(b.host.fields, (PrintBarFields{"100", "1", "1", kFrameRange, 0}));
  const double units = 518.0 / 420;
  const DrawingWindow& w = b.P().printWindow;
  EXPECT_NEAR(w.xmax - w.xmin, 400 * units, 1e-9);
  EXPECT_NEAR((w.xmin + w.xmax) / 2, 259, 1e-9);
  ASSERT_TRUE(b.bar.Outline());
  EXPECT_EQ(*b.bar.Outline(), (OutlineWindow{w, 1, 1}));
  EXPECT_TRUE(OutlineOf(*b.bar.Outline(), b.host.mapping->scale).divisions.empty());
  EXPECT_EQ(b.bar.Caption(), std::string("印刷 → ") + printtexts::kStatusConfirm);
  EXPECT_EQ(b.changes.Count(kChangeRedraw | kChangePrintSettings), 1);
}

struct TakeOverCase {
  PrintBarFields typed;
  std::optional<double> outZoom;  // nothing: refused, the document unchanged
  std::string message;
};

class PrintBarTakeOver : public testing::TestWithParam<TakeOverCase> {};

TEST_P(PrintBarTakeOver, ClampsTheMagnificationAndRefusesBadSheetCounts) {
  const TakeOverCase& c = GetParam();
  BarHarness b;
  b.host.fields = c.typed;
  b.bar.OnFieldEdited();
  if (c.outZoom) {
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_DOUBLE_EQ(b.D().OutZoom, *c.outZoom);
    EXPECT_EQ(b.P().sheetsAcross, std::stoi(c.typed.across));
    EXPECT_EQ(b.P().sheetsDown, std::stoi(c.typed.down));
    EXPECT_EQ(b.D().PrintRect, c.typed.rangeMode);
    EXPECT_EQ(b.P().twipsPrecision, c.typed.precision);
  } else {
    EXPECT_EQ(b.host.messages, std::vector<std::string>{c.message});
    EXPECT_DOUBLE_EQ(b.D().OutZoom, 1.0);
    EXPECT_EQ(b.P().sheetsAcross, 1);
    EXPECT_EQ(b.D().PrintRect, kFrameRange);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintCommandBar, PrintBarTakeOver,
    testing::Values(TakeOverCase{{"150", "2", "2", 1, 1}, 1.5, ""}, TakeOverCase{{"2500", "1", "1", 2, 0}, 20.0, ""},
                    TakeOverCase{{"0", "1", "1", 1, 0}, 0.01, ""}, TakeOverCase{{"1", "16", "1", 0, 0}, 0.01, ""},
                    TakeOverCase{{"62.5", "1", "3", 1, 0}, 0.625, ""},
                    TakeOverCase{{"150", "17", "1", 1, 0}, std::nullopt, "1 から 16 までの整数を入力してください。"},
                    TakeOverCase{{"150", "2", "0", 1, 0}, std::nullopt, "1 から 16 までの整数を入力してください。"},
                    TakeOverCase{{"150", "2.5", "1", 1, 0}, std::nullopt, "整数を入力してください。"},
                    TakeOverCase{{"abc", "2", "1", 1, 0}, std::nullopt, "数値を入力してください。"}));

TEST(PrintCommandBar, SheetCountsDivideTheOutlineAndKeepTheUserRangeCentred) {
  BarHarness b;
  b.host.fields = {"100", "1", "1", kUserRange, 0};
  b.bar.OnFieldEdited();
  const DrawingWindow before = b.P().printWindow;
  b.host.fields = {"150", "2", "3", kUserRange, 0};
  b.bar.OnFieldEdited();
  const DrawingWindow& after = b.P().printWindow;
  EXPECT_NEAR((after.xmin + after.xmax) / 2, (before.xmin + before.xmax) / 2, 1e-9);
  EXPECT_NEAR((after.ymin + after.ymax) / 2, (before.ymin + before.ymax) / 2, 1e-9);
  EXPECT_NEAR(after.xmax - after.xmin, (before.xmax - before.xmin) * 2 / 1.5, 1e-9);
  const OutlineFigure f = OutlineOf(*b.bar.Outline(), b.host.mapping->scale);
  ASSERT_EQ(f.divisions.size(), 3u);
  // One vertical line halfway, two horizontal ones at thirds from the bottom.
  EXPECT_EQ(f.divisions[0],
            (LogicalLine{f.left + (f.right - f.left) / 2, f.top, f.left + (f.right - f.left) / 2, f.bottom}));
  EXPECT_EQ(f.divisions[1].y1, f.bottom + static_cast<int>((f.top - f.bottom) / 3.0));
  EXPECT_EQ(f.divisions[2].y1, f.bottom + static_cast<int>(2 * (f.top - f.bottom) / 3.0));
}

TEST(PrintCommandBar, PickingPlacesThePrintWindowAtTheAnchor) {
  BarHarness b;
  const double units = 518.0 / 420;
  // A click in the middle of a 118 x 30 picker: the centre anchor.
  b.bar.OnAnchorClick(18 + 50, 15, 118, 30);
  EXPECT_TRUE(b.bar.Picking());
  EXPECT_EQ(b.bar.ChosenAnchor(), (Anchor{1, 1}));
  EXPECT_EQ(b.D().PrintRect, kUserRange);
  EXPECT_EQ(b.host.caption, std::string("印刷 → ") + printtexts::kStatusPick);

  const ScreenMapping& view = *b.host.mapping;
  b.bar.OnViewMouseMove({420, 300});
  const DrawingWindow picked = b.bar.Candidate();
  const DrawingPoint centre = DeviceToDrawing(view, {420, 300});
  EXPECT_NEAR((picked.xmin + picked.xmax) / 2, centre.x, 2 / view.scale);
  EXPECT_NEAR((picked.ymin + picked.ymax) / 2, centre.y, 2 / view.scale);
  EXPECT_NEAR(picked.xmax - picked.xmin, 400 * units, 1.5 / view.scale);

  // The lower right anchor puts the window's corner under the mouse.
  b.bar.OnAnchorClick(117, 29, 118, 30);
  EXPECT_EQ(b.bar.ChosenAnchor(), (Anchor{2, 2}));
  b.bar.OnViewMouseMove({700, 500});
  const DrawingPoint corner = DeviceToDrawing(view, {700, 500});
  EXPECT_NEAR(b.bar.Candidate().xmax, corner.x, 1.5 / view.scale);
  EXPECT_NEAR(b.bar.Candidate().ymin, corner.y, 1.5 / view.scale);
  EXPECT_NE(b.P().printWindow, b.bar.Candidate());  // not taken until the button goes up

  b.bar.OnViewLeftButtonUp();
  EXPECT_FALSE(b.bar.Picking());
  EXPECT_FALSE(b.bar.ChosenAnchor().Chosen());
  EXPECT_EQ(b.P().printWindow, b.bar.Candidate());
  EXPECT_EQ(b.bar.Status(), printtexts::kStatusConfirm);
  // Outside picking a move leaves the outline where it is.
  const std::size_t changes = b.host.outlines.size();
  b.bar.OnViewMouseMove({10, 10});
  EXPECT_EQ(b.host.outlines.size(), changes);
}

TEST(PrintCommandBar, ARangeModeOtherThanTheUserRangeEndsPicking) {
  BarHarness b;
  b.bar.OnAnchorClick(60, 10, 118, 30);
  b.host.fields.rangeMode = kAutomaticRange;
  b.bar.OnFieldEdited();
  EXPECT_FALSE(b.bar.Picking());
}

TEST(PrintCommandBar, KeysAndButtonsStartThePrintSteps) {
  BarHarness b;
  EXPECT_FALSE(b.bar.OnKey('2'));
  EXPECT_FALSE(b.bar.OnKey('6'));
  EXPECT_TRUE(b.bar.OnKey('3'));
  EXPECT_TRUE(b.bar.OnKey('4'));
  EXPECT_TRUE(b.bar.OnKey('5'));
  EXPECT_EQ(b.host.posted, (std::vector<int>{commands::kFilePrintPreview, commands::kFilePrintDirect}));
  EXPECT_EQ(b.host.postedToMain, std::vector<int>{commands::kContinuousPrint});
  // Printer setup runs before the print window follows the new paper.
  b.printer.area = PrintableAreaMm{200, 280};
  b.cache.RefreshPrintableSize();
  EXPECT_TRUE(b.bar.OnKey('1'));
  EXPECT_EQ(b.host.sent, std::vector<int>{commands::kPrinterSetup});
  EXPECT_NEAR(b.P().printWindow.xmax - b.P().printWindow.xmin, 200 * 518.0 / 420, 1e-9);
}

TEST(PrintCommandBar, ThePrecisionIsTakenOverWithoutRedrawing) {
  BarHarness b;
  const std::size_t changes = b.host.outlines.size();
  b.host.fields.precision = 1;
  b.bar.OnPrecisionChanged();
  EXPECT_EQ(b.P().twipsPrecision, 1);
  EXPECT_EQ(b.host.outlines.size(), changes);
  EXPECT_TRUE(b.host.messages.empty());
}

TEST(PrintCommandBar, TheTimerFollowsAPropertySetAppliedMeanwhile) {
  BarHarness b;
  const int shown = b.host.fieldsShown;
  b.bar.OnViewTimer();
  EXPECT_EQ(b.host.fieldsShown, shown);  // nothing changed
  b.D().OutZoom = 0.5;
  b.D().PrintRect = kAutomaticRange;
  b.bar.OnViewTimer();
  EXPECT_EQ(b.host.fields.percent, "50");
  EXPECT_EQ(b.host.fields.rangeMode, kAutomaticRange);
  EXPECT_DOUBLE_EQ(b.D().OutZoom, 0.5);
  // The automatic range is the line's extents, centred.
  const DrawingWindow& w = b.P().printWindow;
  EXPECT_NEAR((w.xmin + w.xmax) / 2, 200, 1e-9);
  EXPECT_NEAR((w.ymin + w.ymax) / 2, 150, 1e-9);
  EXPECT_NEAR(w.xmax - w.xmin, 400 * 518.0 / 420 / 0.5, 1e-9);
}

TEST(PrintCommandBar, StopDrawingAndCancelTakeTheOutlineAway) {
  BarHarness b;
  b.bar.OnStopDrawing();
  EXPECT_FALSE(b.bar.Outline());
  EXPECT_EQ(b.host.outlines.back(), std::nullopt);
  b.bar.OnViewMouseMove({5, 5});  // shown again once the view shows its crosshair
  EXPECT_TRUE(b.bar.Outline());
  b.bar.OnCancelMode();
  EXPECT_FALSE(b.bar.Outline());
  EXPECT_EQ(b.host.posted, std::vector<int>{commands::kReleaseCommandBar});
}

TEST(AnchorPicker, FaceAndClicksMatchTheNineDots) {
  const AnchorPickerFace face = FaceOf(18 + 60, 30, Anchor{2, 0});
  EXPECT_EQ(face.sheet, (PixelBox{28, 5, 68, 25}));
  EXPECT_EQ(face.dots[0], (PixelBox{26, 3, 30, 7}));    // centre (28, 5)
  EXPECT_EQ(face.dots[8], (PixelBox{66, 23, 70, 27}));  // centre (68, 25)
  ASSERT_TRUE(face.mark);
  EXPECT_EQ(*face.mark, (PixelBox{65, 2, 72, 9}));  // about (68, 5)
  EXPECT_FALSE(FaceOf(78, 30, Anchor{}).mark);
  EXPECT_EQ(AnchorAt(18, 0, 78, 30), (Anchor{0, 0}));
  EXPECT_EQ(AnchorAt(18 + 30, 15, 78, 30), (Anchor{1, 1}));
  EXPECT_EQ(AnchorAt(77, 29, 78, 30), (Anchor{2, 2}));
  EXPECT_EQ(AnchorAt(0, 29, 78, 30), (Anchor{0, 2}));  // under the label
}

}  // namespace
}  // namespace tarvo
