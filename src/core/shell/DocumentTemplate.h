#pragma once
// The drawing document template: its document string, split into fields, and
// the file-open filters built from it.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

// "\n新規図面\nJWC\nTARVO図面ファイル (*.tvo)\n.tvo\nTARVO.Document\nTARVO図面"
extern const char kDrawingTemplateString[];

struct DocumentTemplateStrings {
  std::string windowTitle, documentName, fileNewName, filterName, filterExtension, registeredType, registeredTypeName;
};

DocumentTemplateStrings ParseDocumentTemplateString(const std::string& documentString);

// The index of the first template whose file-new name is exactly name.
std::optional<std::size_t> FindTemplateByFileNewName(std::span<const DocumentTemplateStrings> templates,
                                                     const std::string& name);

// File-open dialog filters, first the default: the drawing files, the
// template's own filter, every file.
std::vector<std::string> FileOpenFilters(const DocumentTemplateStrings& drawingTemplate);

}  // namespace tarvo
