/*
 * Writes print qualities to a QPrinter through QtPrinterDevice and reads them back, then sets a
 * resolution on the printer directly and expects it to replace the quality.
 */
#include <gtest/gtest.h>

#include "core/printing/PrinterPapers.h"
#include "platform/QtPrinterDevice.h"

namespace tarvo {
namespace {

class QtPrinterDeviceTest : public ::testing::Test {
 protected:
  QtPrinterDeviceTest() { printer.setOutputFormat(QPrinter::PdfFormat); }
  PrinterSettingsRecord Read() { return device.ReadSettings().value_or(PrinterSettingsRecord{}); }
  // Changes one field of the record just read, so the others go back as they were. ASSERT_TRUE
  // leaves this helper, not the test calling it.
  void WriteQuality(std::int16_t quality) {
    PrinterSettingsRecord settings = Read();
    settings.printQuality = quality;
    ASSERT_TRUE(device.WriteSettings(settings));
  }

  QPrinter printer;
  // Built from printer, so it must stay declared after it.
  QtPrinterDevice device{printer};
};

TEST_F(QtPrinterDeviceTest, AQualityReadsBackAsWritten) {
  for (const std::int16_t quality : {kQualityHigh, kQualityDraft, std::int16_t{600}, kQualityLow, std::int16_t{1200}}) {
    WriteQuality(quality);
    EXPECT_EQ(Read().printQuality, quality);
    EXPECT_EQ(printer.resolution(), ResolutionOfQuality(quality)) << "the printer prints at what the code stands for";
  }
}

TEST_F(QtPrinterDeviceTest, AResolutionChangedSinceReadsAsTheResolution) {
  WriteQuality(kQualityHigh);
  printer.setResolution(300);  // as the printer dialog may set it
  EXPECT_EQ(Read().printQuality, 300);
}

}  // namespace
}  // namespace tarvo
