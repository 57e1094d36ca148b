#pragma once
// The program's manual page shown in a window of its own: its roff source
// (the man macros the page uses: headings, paragraphs, tagged paragraphs,
// fonts, indents and unfilled examples) turned into simple HTML.
#include <string>
#include <string_view>

namespace tarvo {

std::string ManualPageHtml(std::string_view roff);

}  // namespace tarvo
