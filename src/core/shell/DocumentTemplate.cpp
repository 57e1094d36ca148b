#include "core/shell/DocumentTemplate.h"

namespace tarvo {

const char kDrawingTemplateString[] = "\n新規図面\nJWC\nTARVO図面ファイル (*.tvo)\n.tvo\nTARVO.Document\nTARVO図面";

DocumentTemplateStrings ParseDocumentTemplateString(const std::string& documentString) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t lineBreak = documentString.find('\n', start);
    fields.push_back(documentString.substr(start, lineBreak - start));
    if (lineBreak == std::string::npos) break;
    start = lineBreak + 1;
  }
  fields.resize(7);
  return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

std::optional<std::size_t> FindTemplateByFileNewName(std::span<const DocumentTemplateStrings> templates,
                                                     const std::string& name) {
  for (std::size_t i = 0; i < templates.size(); ++i) {
    if (templates[i].fileNewName == name) return i;
  }
  return std::nullopt;
}

std::vector<std::string> FileOpenFilters(const DocumentTemplateStrings& drawingTemplate) {
  return {"図面ファイル (*.jwc *.jwk *.bak *.tvo)", drawingTemplate.filterName, "すべてのファイル (*)"};
}

}  // namespace tarvo
