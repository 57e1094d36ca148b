#pragma once
// Files as the core reads and writes them. Opening for reading never waits on
// a special file (a FIFO, a terminal, a device): only a regular file opens.
// Writing goes through one safe path that leaves the old file whole until the
// new one is complete, writes through symbolic links to their target, keeps
// the old file's mode (and its owner and group as far as the writer may give
// them away) and never replaces anything but a regular file.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/model/ByteSource.h"

namespace tarvo {

// Why a file could not be opened or written; None when it could.
enum class FileProblem {
  None,
  Missing,         // the file (or the folder it goes into) does not exist
  NameTooLong,     // the path, or a name in it, is longer than the system allows
  NoPermission,    // the system refused access
  NotRegularFile,  // a folder, device, FIFO or socket
  IsAnInput,       // the target is one of the files being read
  ReadOnly,        // the target is a file the user may not write
  Exists,          // the write was to make a new file and the name is taken
  TooLarge,        // the file would exceed the file size limit
  NoSpace,         // the disk or the user's quota is full
  OutOfMemory,
  Other,  // anything else; detail says what
};

struct OpenedFile {
  std::unique_ptr<ByteSource> source;  // empty unless problem is None
  FileProblem problem = FileProblem::None;
};

struct WriteRequest {
  // Files this write must never replace, however the target is named (links,
  // "./" forms and hard links are caught by the file's identity).
  std::vector<std::string> inputs;
  // The user agreed to replace a file they may not write.
  bool replaceReadOnly = false;
  // The file must be a new one: nothing at its name is ever replaced, not
  // even a file that appears there while the write goes on.
  bool keepExisting = false;
  // The file is for the user alone: mode 0600 and the writer's own, whatever
  // the old file had (a picture in the user's cache, say).
  bool privateToUser = false;
};

struct WriteResult {
  FileProblem problem = FileProblem::None;
  std::string detail;  // the system's own words for an unexpected failure (UTF-8), or empty
  bool Written() const { return problem == FileProblem::None; }
};

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // Opens path for reading; a source over the regular file, or the problem.
  virtual OpenedFile OpenForReading(const std::string& path) = 0;
  // Writes path anew with bytes, or leaves whatever was there untouched.
  virtual WriteResult WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                const WriteRequest& request) = 0;
};

}  // namespace tarvo
