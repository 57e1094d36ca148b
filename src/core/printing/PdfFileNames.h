#pragma once
// The names of the PDF files the PDF printer writes: after the drawing, and
// where the name is taken, the same with a number ("plan-a3 (2).pdf"), so
// that a print into a folder never replaces a file that is there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/platform/PrintOutput.h"

namespace tarvo {

// The stem of a drawing's PDF: its file's name without the folder and the
// last extension; "tarvo-print" for a drawing without a file.
std::string PdfStemOf(std::string_view drawingPath);

// The stem with ".pdf" for n = 1, and " (n).pdf" after it for n > 1.
std::string NumberedPdfName(std::string_view stem, int n);

// The most numbers tried before a folder counts as full.
inline constexpr int kMostNumberedNames = 9999;

// Opens the output at the first free name of the stem in folder: open is
// called with a path and gives an output that says Exists while the name is
// taken. The last output opened; path is its file.
std::unique_ptr<PrintOutput> OpenUnderFreeName(
    const std::string& folder, std::string_view stem, std::string& path,
    const std::function<std::unique_ptr<PrintOutput>(const std::string&)>& open);

}  // namespace tarvo
