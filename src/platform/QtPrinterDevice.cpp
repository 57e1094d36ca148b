#include "platform/QtPrinterDevice.h"

#include <QPrinterInfo>

#include "core/printing/PrinterPapers.h"

namespace tarvo {
namespace {

bool Usable(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat || printer.isValid(); }

// The resolution in dots per inch stands for itself as a quality.
std::int16_t QualityOf(int resolution) {
  return static_cast<std::int16_t>(resolution > 0 && resolution < 32768 ? resolution : kQualityMedium);
}

}  // namespace

QPageSize PageSizeOf(std::string_view paperName) {
  const PrinterPaper* paper = PaperNamed(paperName);
  if (paper == nullptr) return {};
  return QPageSize(QSizeF(paper->widthMm, paper->heightMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

std::optional<PrintableAreaMm> QtPrinterDevice::PrintableArea() {
  if (!Usable(printer_)) return std::nullopt;
  const QRectF area = printer_.pageLayout().paintRect(QPageLayout::Millimeter);
  return PrintableAreaMm{area.width(), area.height()};
}

std::optional<PrinterSettingsRecord> QtPrinterDevice::ReadSettings() {
  // A queue removed meanwhile leaves the printer invalid.
  if (!Usable(printer_)) return std::nullopt;
  const QSizeF size = printer_.pageLayout().pageSize().size(QPageSize::Millimeter);
  const PrinterPaper* paper = PaperOfSize(size.width(), size.height());
  PrinterSettingsRecord record;
  record.paperSize = paper != nullptr ? paper->code : kUserPaper;
  record.orientation = printer_.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
  const bool codeHolds = qualityCode_ && printer_.resolution() == qualityResolution_;
  record.printQuality = codeHolds ? *qualityCode_ : QualityOf(printer_.resolution());
  return record;
}

bool QtPrinterDevice::WriteSettings(const PrinterSettingsRecord& settings) {
  if (!Usable(printer_)) return false;
  if (const PrinterPaper* paper = PaperOfCode(settings.paperSize)) printer_.setPageSize(PageSizeOf(paper->name));
  if (settings.orientation == kPortrait || settings.orientation == kLandscape) {
    printer_.setPageOrientation(settings.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  if (const int dpi = ResolutionOfQuality(settings.printQuality); dpi > 0) {
    printer_.setResolution(dpi);
    qualityCode_ = settings.printQuality;
    qualityResolution_ = printer_.resolution();
  }
  return true;
}

}  // namespace tarvo
