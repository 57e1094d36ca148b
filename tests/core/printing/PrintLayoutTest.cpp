#include <gtest/gtest.h>

#include <limits>

#include "core/printing/PrintLayout.h"
#include "core/printing/PrintPages.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrintableSizeCache.h"

namespace tarvo {
namespace {

class FakePrinter : public PrinterDevice {
 public:
  std::optional<PrintableAreaMm> PrintableArea() override {
    ++reads;
    return area;
  }
  std::optional<PrinterSettingsRecord> ReadSettings() override { return std::nullopt; }
  bool WriteSettings(const PrinterSettingsRecord&) override { return false; }
  std::optional<PrintableAreaMm> area = PrintableAreaMm{409.9, 289.2};
  int reads = 0;
};

TEST(PrintableSizeCache, ReadsWholeMillimetresOnceUntilRefreshed) {
  FakePrinter printer;
  PrintableSizeCache cache(printer);
  EXPECT_EQ(cache.GetPrintableSize().widthMm, 409);
  EXPECT_EQ(cache.GetPrintableSize().heightMm, 289);
  EXPECT_EQ(printer.reads, 1);
  printer.area = PrintableAreaMm{200.5, 287.9};
  EXPECT_EQ(cache.GetPrintableSize().widthMm, 409);  // the printer changed, the cache did not
  EXPECT_EQ(cache.RefreshPrintableSize().widthMm, 200);
  EXPECT_EQ(cache.GetPrintableSize().heightMm, 287);
  EXPECT_EQ(printer.reads, 2);
}

TEST(PrintableSizeCache, NoPrinterReadsAsZeroAndIsAskedAgain) {
  FakePrinter printer;
  printer.area.reset();
  PrintableSizeCache cache(printer);
  EXPECT_EQ(cache.GetPrintableSize().widthMm, 0);
  EXPECT_EQ(cache.GetPrintableSize().heightMm, 0);
  EXPECT_EQ(printer.reads, 2);
  printer.area = PrintableAreaMm{std::numeric_limits<double>::quiet_NaN(), 5};
  EXPECT_EQ(cache.RefreshPrintableSize().widthMm, 0);
}

// A 420 x 297 mm printable area, 1 drawing unit per mm.
PrintWindowInputs Inputs(int mode) {
  PrintWindowInputs in;
  in.printRect = mode;
  in.printWindow = {100, 300, 200, 200};
  in.frameRect = {0, 297, 420, 0};
  in.printable = {420, 297};
  in.unitsPerMm = 1;
  in.outZoom = 1;
  return in;
}

const DrawingWindow kExtents{50, 150, 150, 50};

struct RangeCase {
  int mode;
  double outZoom;
  int across, down;
  DrawingWindow expected;
};

class PrintWindowModes : public testing::TestWithParam<RangeCase> {};

TEST_P(PrintWindowModes, CentresAllSheetsOnTheRange) {
  const RangeCase& c = GetParam();
  PrintWindowInputs in = Inputs(c.mode);
  in.outZoom = c.outZoom;
  in.sheetsAcross = c.across;
  in.sheetsDown = c.down;
  int extentsAsked = 0;
  const DrawingWindow w = ComputePrintWindow(in, [&] {
    ++extentsAsked;
    return kExtents;
  });
  EXPECT_EQ(w, c.expected);
  EXPECT_EQ(extentsAsked, c.mode == kAutomaticRange ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PrintLayout, PrintWindowModes,
                         testing::Values(
                             // The user's range keeps its centre (150, 250).
                             RangeCase{kUserRange, 1, 1, 1, {-60, 398.5, 360, 101.5}},
                             // Two sheets across double the width about the same centre.
                             RangeCase{kUserRange, 1, 2, 1, {-270, 398.5, 570, 101.5}},
                             // 200 % halves the paper's reach in drawing units.
                             RangeCase{kUserRange, 2, 1, 1, {45, 324.25, 255, 175.75}},
                             RangeCase{kFrameRange, 1, 1, 1, {0, 297, 420, 0}},
                             RangeCase{kFrameRange, 1, 2, 3, {-210, 594, 630, -297}},
                             RangeCase{kAutomaticRange, 1, 1, 1, {-110, 248.5, 310, -48.5}},
                             // A zero magnification counts as 100 % instead of dividing by zero.
                             RangeCase{kFrameRange, 0, 1, 1, {0, 297, 420, 0}},
                             RangeCase{kFrameRange, std::numeric_limits<double>::infinity(), 1, 1, {0, 297, 420, 0}}));

TEST(PrintLayout, NothingVisibleCentresTheSheetsOnTheOrigin) {
  const DrawingWindow w = ComputePrintWindow(Inputs(kAutomaticRange), [] {
    return DrawingWindow{999999, -999999, -999999, 999999};
  });
  EXPECT_DOUBLE_EQ((w.xmin + w.xmax) / 2, 0);
  EXPECT_DOUBLE_EQ((w.ymin + w.ymax) / 2, 0);
  EXPECT_DOUBLE_EQ(w.xmax - w.xmin, 420);
  EXPECT_DOUBLE_EQ(w.ymax - w.ymin, 297);
}

TEST(PrintLayout, NoPrinterShrinksThePrintWindowToTheRangeCentre) {
  PrintWindowInputs in = Inputs(kUserRange);
  in.printable = {0, 0};
  EXPECT_EQ(ComputePrintWindow(in, [] { return kExtents; }), (DrawingWindow{150, 250, 150, 250}));
}

TEST(PrintLayout, SheetsTileThePrintWindowAcrossThenDown) {
  const DrawingWindow print{-210, 594, 630, -297};  // 2 x 3 sheets of 420 x 297
  EXPECT_EQ(SheetWindow(print, {420, 297}, 1, 1, 0, 0), (DrawingWindow{-210, 594, 210, 297}));
  EXPECT_EQ(SheetWindow(print, {420, 297}, 1, 1, 1, 0), (DrawingWindow{210, 594, 630, 297}));
  EXPECT_EQ(SheetWindow(print, {420, 297}, 1, 1, 1, 2), (DrawingWindow{210, 0, 630, -297}));
}

TEST(PrintLayout, PrinterMappingScalesOfAnA3Drawing) {
  const double tenthMmPerUnit = 4200.0 / 518;
  const DrawingWindow sheet{10.5, 300.9, 530, -67};
  const PrinterMapping metric = PrinterMappingFor(sheet, tenthMmPerUnit, 1.0, false);
  EXPECT_NEAR(metric.scale, 8.1081081, 1e-7);
  EXPECT_EQ(metric.mapping.mode, Mapping::Mode::LoMetric);
  EXPECT_EQ(metric.mapping.windowOrgX, 85);    // 85.135... truncated
  EXPECT_EQ(metric.mapping.windowOrgY, 2439);  // 2439.7... truncated
  const PrinterMapping twips = PrinterMappingFor(sheet, tenthMmPerUnit, 1.0, true);
  EXPECT_NEAR(twips.scale, 45.9672294, 1e-7);
  EXPECT_EQ(twips.mapping.mode, Mapping::Mode::Twips);
  EXPECT_EQ(PrinterMappingFor({-10.5, 5, 0, 0}, 10, 1, false).mapping.windowOrgX, -105);
  EXPECT_EQ(PrinterMappingFor({-0.05, 5, 0, 0}, 10, 1, false).mapping.windowOrgX, 0);  // toward zero
}

struct PagesCase {
  int across, down, pageCount, total;
  int n;
  PrintedPage printed;
};

class PrintPageNumbers : public testing::TestWithParam<PagesCase> {};

TEST_P(PrintPageNumbers, SheetsOfEachPageInListOrder) {
  const PagesCase& c = GetParam();
  EXPECT_EQ(PrintPageTotal(c.across, c.down, c.pageCount), c.total);
  EXPECT_EQ(PrintedPageOf(c.n, c.across, c.down, c.pageCount), c.printed);
}

INSTANTIATE_TEST_SUITE_P(PrintLayout, PrintPageNumbers,
                         testing::Values(
                             // One sheet, no pages: one page, the states in effect.
                             PagesCase{1, 1, 0, 1, 1, {0, 0, std::nullopt}},
                             // Only the base page: the sheets, no page applied.
                             PagesCase{2, 2, 1, 4, 4, {1, 1, std::nullopt}},
                             // 2 x 3 sheets and three pages after the base page.
                             PagesCase{2, 3, 4, 18, 7, {0, 0, 2}}, PagesCase{2, 3, 4, 18, 8, {1, 0, 2}},
                             PagesCase{2, 3, 4, 18, 18, {1, 2, 3}}, PagesCase{2, 3, 4, 18, 1, {0, 0, 1}},
                             // One sheet and pages: page n is list entry n.
                             PagesCase{1, 1, 3, 2, 2, {0, 0, 2}},
                             // Two pages (base and one): q = 1, the sheets once.
                             PagesCase{3, 1, 2, 3, 3, {2, 0, 1}}));

}  // namespace
}  // namespace tarvo
