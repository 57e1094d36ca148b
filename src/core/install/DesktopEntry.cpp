#include "core/install/DesktopEntry.h"

#include <string_view>

#include "core/install/DesktopIdentity.h"
#include "core/install/DrawingMimeTypes.h"

namespace tarvo::desktop {
namespace {

// The characters for which an Exec argument must be quoted.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these take a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

}  // namespace

std::string EntryString(const std::string& text) {
  std::string value;
  for (const char c : text) {
    switch (c) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
    }
  }
  return value;
}

std::string ExecArgument(const std::string& argument) {
  const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
  std::string word = quote ? "\"" : "";
  for (const char c : argument) {
    if (quote && kEscapedInQuotes.find(c) != std::string_view::npos) word += '\\';
    word += c;
    if (c == '%') word += '%';
  }
  if (quote) word += '"';
  return EntryString(word);
}

std::string ApplicationEntryText(const ApplicationEntry& entry) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.4\n"
      "Name=TARVO\n"
      "GenericName=JW_CAD Drawing Viewer\n"
      "GenericName[ja]=JW_CAD 図面ビューア\n"
      "Comment=View, browse and print JW_CAD drawings (JWC, JWK, TVO)\n"
      "Comment[ja]=JW_CAD の図面 (JWC, JWK, TVO) を表示・閲覧・印刷します\n"
      "Keywords=CAD;JWC;JWK;TVO;drawing;plan;\n"
      "Keywords[ja]=CAD;図面;製図;閲覧;印刷;\n";
  text += std::string("Icon=") + kApplicationId + "\n";
  text += "TryExec=" + EntryString(entry.program) + "\n";
  text += "Exec=" + ExecArgument(entry.program) + " %F\n";
  text +=
      "Terminal=false\n"
      "Categories=Graphics;Viewer;Engineering;\n";
  if (entry.withMimeTypes) text += "MimeType=" + MimeTypeList() + "\n";
  if (entry.hidden) text += "NoDisplay=true\n";
  text +=
      "StartupNotify=true\n"
      "StartupWMClass=tarvo\n";
  return text;
}

std::string ThumbnailerEntryText(const std::string& cliProgram) {
  return "[Thumbnailer Entry]\n"
         "TryExec=" +
         EntryString(cliProgram) +
         "\n"
         "Exec=" +
         ExecArgument(cliProgram) +
         " thumbnail -s %s %i %o\n"
         "MimeType=" +
         MimeTypeList() + "\n";
}

}  // namespace tarvo::desktop
