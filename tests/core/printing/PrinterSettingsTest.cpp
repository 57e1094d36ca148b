#include <gtest/gtest.h>

#include "core/printing/PrinterPapers.h"
#include "core/printing/PrinterSettingsAccess.h"
#include "core/printing/PrintingFakes.h"
#include "core/printing/PrintingTexts.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo {
namespace {

TEST(PrinterPapers, CodesNamesAndSizesAgree) {
  ASSERT_NE(PaperOfCode(8), nullptr);
  EXPECT_EQ(PaperOfCode(8)->name, "A3");
  EXPECT_EQ(PaperOfCode(9)->name, "A4");
  EXPECT_EQ(PaperOfCode(66)->name, "A2");
  EXPECT_EQ(PaperOfCode(kUserPaper), nullptr);
  EXPECT_EQ(PaperOfCode(9999), nullptr);
  EXPECT_EQ(PaperNamed("a1")->heightMm, 841);
  EXPECT_EQ(PaperNamed("A0")->code, kUserPaper);
  EXPECT_EQ(PaperNamed("A7"), nullptr);
  EXPECT_EQ(PaperOfSize(420.4, 296.8)->name, "A3");  // landscape, within a millimetre
  EXPECT_EQ(PaperOfSize(216, 279)->name, "Letter");
  EXPECT_EQ(PaperOfSize(300, 300), nullptr);
  for (const PrinterPaper& p : PrinterPapers()) {
    EXPECT_LT(p.widthMm, p.heightMm) << p.name;
    if (p.code != kUserPaper) {
      EXPECT_EQ(PaperOfCode(p.code), &p);
    }
    EXPECT_EQ(PaperOfSize(p.widthMm, p.heightMm), &p);
  }
}

TEST(PrinterPapers, QualityCodesAndResolutions) {
  EXPECT_EQ(ResolutionOfQuality(kQualityDraft), 150);
  EXPECT_EQ(ResolutionOfQuality(kQualityHigh), 1200);
  EXPECT_EQ(ResolutionOfQuality(600), 600);
  EXPECT_EQ(ResolutionOfQuality(-7), 0);
}

TEST(PrinterSettingsAccess, WithoutAPrinterTheUserIsTold) {
  printing_testing::FakePrinter printer;
  fixtures::ScriptedPrompts prompts;
  auto record = LockPrinterSettings(printer, prompts);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->paperSize, 8);
  record->orientation = kPortrait;
  EXPECT_TRUE(UnlockPrinterSettings(printer, *record));
  EXPECT_EQ(printer.settings->orientation, kPortrait);
  EXPECT_TRUE(prompts.shown.empty());

  printer.settings.reset();
  EXPECT_FALSE(LockPrinterSettings(printer, prompts));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{printtexts::kNoDefaultPrinter});
  EXPECT_FALSE(UnlockPrinterSettings(printer, *record));
}

}  // namespace
}  // namespace tarvo
