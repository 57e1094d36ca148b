#pragma once
// Whether a name taken from a dialog, an order file or a drawing may become a
// file name in a folder: no "/" or "\", no NUL or other control character,
// not "." or "..", and a UTF-8 form that converts back to the same Shift-JIS
// bytes. Such a name always names a file directly inside the folder.
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/TextCodec.h"

namespace tarvo {

enum class FileNameProblem { None, Separator, ControlCharacter, DotName, NoFileName };

struct FileNameInFolder {
  FileNameProblem problem = FileNameProblem::None;
  std::string path;  // folder + "/" + the UTF-8 name + extension, when no problem
};

// name is Shift-JIS; folder and extension are UTF-8.
FileNameInFolder FileNameFor(std::string_view folder, std::string_view name, std::string_view extension,
                             const TextCodec& codec);

// The Shift-JIS name of a UTF-8 file name, when it converts both ways unchanged.
std::optional<std::string> ShiftJisNameOf(std::string_view utf8, const TextCodec& codec);

}  // namespace tarvo
