#pragma once
// The application's printer as a Qt printer: a CUPS queue, or a PDF file
// when the system has none. Its page layout gives the printable area, and
// its page size, orientation and resolution are the settings record. A
// quality code written (-4 high) reads back as written while the printer
// keeps the resolution it stands for.
#include <QPrinter>

#include "core/platform/PrinterDevice.h"

namespace tarvo {

class QtPrinterDevice final : public PrinterDevice {
 public:
  // printer must outlive the device.
  explicit QtPrinterDevice(QPrinter& printer) : printer_(printer) {}

  std::optional<PrintableAreaMm> PrintableArea() override;
  std::optional<PrinterSettingsRecord> ReadSettings() override;
  bool WriteSettings(const PrinterSettingsRecord& settings) override;

 private:
  QPrinter& printer_;
  std::optional<std::int16_t> qualityCode_;  // the code last written, and the resolution it gave
  int qualityResolution_ = 0;
};

// The paper of a name the printer papers list ("A4"), as Qt names page sizes.
QPageSize PageSizeOf(std::string_view paperName);

}  // namespace tarvo
