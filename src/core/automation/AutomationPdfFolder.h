#pragma once
// Where a print of another program goes when the application's printer is
// the PDF printer: the folder of the setting ("Automation", "PdfFolder"),
// else the user's documents folder. The print writes a new file there and
// never replaces one.
#include <string>

#include "core/platform/SettingsStore.h"

namespace tarvo {

// documentsFolder: the user's documents folder (XDG_DOCUMENTS_DIR).
std::string AutomationPdfFolder(const SettingsStore& settings, const std::string& documentsFolder);

}  // namespace tarvo
