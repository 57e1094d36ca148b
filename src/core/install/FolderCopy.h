#pragma once
// Copies a folder with everything below it into another, replacing files of
// the same name without asking; each file is written through a temporary file
// and keeps its permissions (programs stay executable).
#include <cstdint>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/InstallerServices.h"

namespace tarvo {

class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  virtual void Begin(std::uintmax_t totalBytes) = 0;
  // Before each file (its path below the source folder), and once more with
  // an empty name when all is copied; false stops the copy.
  virtual bool Advance(const std::string& file, std::uintmax_t bytesDone) = 0;
};

// Files are written through files, the safe write path.
CopyOutcome CopyFolderTree(const std::string& source, const std::string& destination, CopyProgress& progress,
                           FileAccess& files);

}  // namespace tarvo
