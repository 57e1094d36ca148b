#pragma once
// The names the open documents go by for printing several of them and for
// other programs: a document's title, or for a drawing that has none its
// source path.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/CJwDoc.h"

namespace tarvo {

enum class DocumentNameMode {
  Title = 0,       // the title, or the source path of a drawing without one
  SourcePath = 2,  // always the drawing's source path
};

// Appends one name per document, in the order given.
void ListDocumentNames(std::span<CJwDoc* const> documents, std::vector<std::string>& names, DocumentNameMode mode);

// The first document whose name (as in DocumentNameMode::Title) equals name,
// letters compared without case; null when none does.
CJwDoc* FindDocumentByName(std::span<CJwDoc* const> documents, std::string_view name);

// True when two names are equal with ASCII letters upper-cased.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tarvo
