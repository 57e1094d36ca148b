#pragma once
// The application's printer as printing sees it: the printable area of its
// paper, and the settings record (paper, orientation, quality) that the
// printer dialogs and other programs change.
#include <cstdint>
#include <optional>

namespace tarvo {

// The fields of a printer's settings record that the application reads and
// writes, with the codes of the Windows settings record: paper size codes,
// orientation 1 portrait and 2 landscape, quality as a negative quality code
// or a resolution in dots per inch.
struct PrinterSettingsRecord {
  std::int16_t paperSize = 0;
  std::int16_t orientation = 0;
  std::int16_t printQuality = 0;
  friend bool operator==(const PrinterSettingsRecord&, const PrinterSettingsRecord&) = default;
};

struct PrintableAreaMm {
  double width = 0, height = 0;
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // The printable area of the current paper in millimetres, as the printer's
  // page layout paints it; nothing when no printer can be used.
  virtual std::optional<PrintableAreaMm> PrintableArea() = 0;
  // Brings the printer selection up to date (a printer may have gone or
  // come), then its settings; nothing when there is no printer.
  virtual std::optional<PrinterSettingsRecord> ReadSettings() = 0;
  // False, nothing changed, when there is no printer.
  virtual bool WriteSettings(const PrinterSettingsRecord& settings) = 0;
};

}  // namespace tarvo
