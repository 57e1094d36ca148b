#include "core/shell/FileNameCheck.h"

namespace tarvo {
namespace {

FileNameProblem ProblemOf(std::string_view utf8) {
  if (utf8 == "." || utf8 == "..") return FileNameProblem::DotName;
  for (unsigned char c : utf8) {
    if (c == '/' || c == '\\') return FileNameProblem::Separator;
    if (c < 0x20 || c == 0x7F) return FileNameProblem::ControlCharacter;
  }
  return FileNameProblem::None;
}

}  // namespace

std::optional<std::string> ShiftJisNameOf(std::string_view utf8, const TextCodec& codec) {
  std::string shiftJis = codec.FromUtf8(utf8);
  if (codec.ToUtf8(shiftJis) != utf8) return std::nullopt;
  return shiftJis;
}

FileNameInFolder FileNameFor(std::string_view folder, std::string_view name, std::string_view extension,
                             const TextCodec& codec) {
  // The checks look at the UTF-8 form: in Shift-JIS a "\" byte may be the
  // second half of a double-byte character.
  const std::string utf8 = codec.ToUtf8(name);
  if (codec.FromUtf8(utf8) != name) return {FileNameProblem::NoFileName, {}};
  if (const FileNameProblem problem = ProblemOf(utf8); problem != FileNameProblem::None) return {problem, {}};
  return {FileNameProblem::None, std::string(folder) + "/" + utf8 + std::string(extension)};
}

}  // namespace tarvo
