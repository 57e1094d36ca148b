#pragma once
// Access to the application printer's settings record, as other programs get
// it: the printer selection is brought up to date first, and without a
// printer the user is told so.
#include <optional>

#include "core/platform/PrinterDevice.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// The settings record, or the message "no default printer" and nothing.
std::optional<PrinterSettingsRecord> LockPrinterSettings(PrinterDevice& printer, Prompts& prompts);
// Writes the record back; false when the printer is gone meanwhile.
bool UnlockPrinterSettings(PrinterDevice& printer, const PrinterSettingsRecord& settings);

// At start-up the application's printer is set to A3 landscape, the paper
// drawings are made on; without a printer the user is told and nothing changes.
void SetStartupPaper(PrinterDevice& printer, Prompts& prompts);

}  // namespace tarvo
