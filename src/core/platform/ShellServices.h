#pragma once
// What the edit hand-off asks of the desktop: a new file of its own in the
// system's temporary folder, opening a file with the program the desktop
// associates with its type, and removing a file once it has been read back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/platform/AssociatedOpen.h"
#include "core/platform/FileAccess.h"

namespace tarvo {

struct CreatedFile {
  std::string path;  // empty unless the file was made
  WriteResult result;
};

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Makes a new file in the temporary folder, named prefix, six characters
  // that make it unique, then suffix; created exclusively (an existing file,
  // or a link planted under the name, is never written through), readable
  // and writable by the user only, holding bytes. On a failure nothing is left.
  virtual CreatedFile CreateTemporaryFile(std::string_view prefix, std::string_view suffix,
                                          std::span<const std::uint8_t> bytes) = 0;
  // Starts the program the desktop associates with the file's type on it
  // (never this program itself: that is reported as there being no other).
  virtual AssociatedOpen OpenWithAssociatedProgram(const std::string& path) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
};

}  // namespace tarvo
