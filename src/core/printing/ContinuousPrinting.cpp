#include "core/printing/ContinuousPrinting.h"

#include <algorithm>

#include "core/printing/DocumentNames.h"
#include "core/printing/DocumentPrintSettings.h"
#include "core/printing/PrintingTexts.h"

namespace tarvo {
namespace {

std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The active drawing's settings, or the message why they cannot be had.
std::optional<DocumentPrintSettings> ActiveSettings(ContinuousPrintHost& host) {
  const CJwDoc* active = host.ActiveDocument();
  const char* problem = active == nullptr     ? printtexts::kNoActiveDocument
                        : !active->IsLoaded() ? printtexts::kActiveDocumentNotReady
                                              : nullptr;
  if (problem == nullptr) return ReadPrintSettings(*active);
  host.Messages().Show(problem, PromptButtons::Ok, PromptIcon::Warning);
  return std::nullopt;
}

}  // namespace

FieldCheck CheckCopies(const std::string& text) { return CheckWholeNumber(text, kFewestCopies, kMostCopies); }

ContinuousPrintRows RowsOf(const std::vector<CJwDoc*>& documents) {
  ContinuousPrintRows rows;
  std::vector<std::string> names;
  ListDocumentNames(documents, names, DocumentNameMode::Title);
  for (std::string& name : names) {
    if (!name.empty()) rows.names.push_back(std::move(name));
  }
  std::stable_sort(rows.names.begin(), rows.names.end(),
                   [](const std::string& a, const std::string& b) { return UpperCased(a) < UpperCased(b); });
  return rows;
}

std::vector<CJwDoc*> RunContinuousPrinting(ContinuousPrintHost& host) {
  std::optional<ContinuousPrintChoice> choice;
  std::optional<DocumentPrintSettings> settings;
  for (;;) {
    choice = host.ChooseDocuments(RowsOf(host.OpenDocuments()));
    if (!choice) return {};
    if (!choice->useActiveSettings) break;
    settings = ActiveSettings(host);
    if (settings) break;
  }
  std::vector<CJwDoc*> printed;
  if (choice->names.empty() || !host.BeginPrinting()) return printed;
  for (int copy = 0; copy < choice->copies; ++copy) {
    for (const std::string& name : choice->names) {
      // Looked up for every job: a document closed meanwhile is skipped.
      const std::vector<CJwDoc*> open = host.OpenDocuments();
      CJwDoc* doc = FindDocumentByName(open, name);
      if (doc == nullptr) continue;
      if (settings) WritePrintSettings(*doc, *settings);
      if (host.PrintWithoutDialog(*doc)) printed.push_back(doc);
    }
  }
  return printed;
}

}  // namespace tarvo
