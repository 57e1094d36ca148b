#include "core/printing/PdfFileNames.h"

namespace tarvo {
namespace {

constexpr std::string_view kUnnamedStem = "tarvo-print";

}  // namespace

std::string PdfStemOf(std::string_view drawingPath) {
  std::string_view name = drawingPath.substr(drawingPath.find_last_of('/') + 1);
  // A name that is only an extension (".jwc") is kept whole, as the file system shows it.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name.empty() ? std::string(kUnnamedStem) : std::string(name);
}

std::string NumberedPdfName(std::string_view stem, int n) {
  std::string name(stem);
  if (n > 1) name += " (" + std::to_string(n) + ")";
  return name + ".pdf";
}

std::unique_ptr<PrintOutput> OpenUnderFreeName(
    const std::string& folder, std::string_view stem, std::string& path,
    const std::function<std::unique_ptr<PrintOutput>(const std::string&)>& open) {
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  std::unique_ptr<PrintOutput> output;
  for (int n = 1; n <= kMostNumberedNames; ++n) {
    path = prefix + NumberedPdfName(stem, n);
    output = open(path);
    if (output->Failure().problem != FileProblem::Exists) break;
  }
  return output;
}

}  // namespace tarvo
