#include "core/printing/DocumentNames.h"

#include <algorithm>

namespace tarvo {
namespace {

// Only ASCII letters change: the other bytes of a UTF-8 name stay as they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string NameOf(const CJwDoc& doc, DocumentNameMode mode) {
  if (mode == DocumentNameMode::SourcePath) return doc.Shell().SourcePath();
  std::string caption = doc.GetCaption();
  return caption.empty() ? doc.Shell().SourcePath() : caption;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

void ListDocumentNames(std::span<CJwDoc* const> documents, std::vector<std::string>& names, DocumentNameMode mode) {
  for (const CJwDoc* doc : documents) names.push_back(NameOf(*doc, mode));
}

CJwDoc* FindDocumentByName(std::span<CJwDoc* const> documents, std::string_view name) {
  for (CJwDoc* doc : documents) {
    if (SameNameIgnoringCase(NameOf(*doc, DocumentNameMode::Title), name)) return doc;
  }
  return nullptr;
}

}  // namespace tarvo
