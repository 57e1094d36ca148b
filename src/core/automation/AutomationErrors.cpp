#include "core/automation/AutomationErrors.h"

#include "core/printing/PrinterPapers.h"

namespace tarvo {
namespace {

AutomationError Invalid(std::string message) { return {automation::kInvalidArgs, std::move(message)}; }

std::string KnownPapers() {
  std::string list;
  for (const PrinterPaper& paper : PrinterPapers()) {
    if (paper.code == kUserPaper) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(paper.code) + " " + std::string(paper.name);
  }
  return list;
}

}  // namespace

std::optional<AutomationError> CheckViewFilePath(const std::string& path, PathKind kind) {
  if (path.empty()) return Invalid("ViewFile needs the path of a drawing file; the path is empty");
  if (path.front() != '/') return Invalid("ViewFile needs an absolute path: " + path);
  switch (kind) {
    case PathKind::Folder:
      return Invalid("ViewFile needs a file, not a folder: " + path);
    case PathKind::Other:
      return Invalid("ViewFile needs a regular file, not a device, FIFO or socket: " + path);
    case PathKind::Missing:
    case PathKind::RegularFile:
      break;
  }
  return std::nullopt;
}

std::optional<AutomationError> CheckPaperSize(int code) {
  if (PaperOfCode(code) != nullptr) return std::nullopt;
  return Invalid("PaperSize " + std::to_string(code) + " names no paper; the paper codes are " + KnownPapers());
}

std::optional<AutomationError> CheckOrientation(int code) {
  if (code == kPortrait || code == kLandscape) return std::nullopt;
  return Invalid("Orientation " + std::to_string(code) + " is neither 1 (portrait) nor 2 (landscape)");
}

std::optional<AutomationError> CheckQuality(int quality) {
  if (ResolutionOfQuality(quality) > 0) return std::nullopt;
  return Invalid("Quality " + std::to_string(quality) +
                 " is neither a quality code (-1 draft, -2 low, -3 medium, -4 high) nor a resolution in dots per inch");
}

AutomationError UnknownObjectError(const std::string& path) {
  return {automation::kUnknownObject, "No such object: " + path + " (it was removed, or never made)"};
}

AutomationError NoActiveWindowError() {
  return {automation::kNoActiveWindow, "There is no active drawing window to print"};
}

AutomationError NothingToPrintError() {
  return {automation::kNoActiveWindow, "The active window holds no drawing to print"};
}

AutomationError PrintFailedError() {
  return {automation::kPrintFailed, "The print job failed: the printer or its output file could not be opened"};
}

AutomationError PrintCancelledError() { return {automation::kPrintCancelled, "The print job was cancelled"}; }

AutomationError OutOfMemoryError() {
  return {automation::kNoMemory, "TARVO ran out of memory; the call was not carried out and the documents stay open"};
}

AutomationError NoPrinterError() {
  return {automation::kNoPrinter, "No default printer is set; the printer settings were not changed"};
}

}  // namespace tarvo
