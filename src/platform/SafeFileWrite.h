#pragma once
// The one way this program writes a file. A symbolic link is followed to its
// target, which is then written as if named directly. Only a regular file is
// ever replaced, never one of the request's inputs, and a file the user may
// not write only when the request says so. The bytes go to a new temporary
// file in the target's folder (unnamed where the file system allows it, else
// created exclusively under a short name; mode 0600), get the old file's mode
// (and its owner and group as far as the writer may give them), reach the
// disk and take the target's place by a link or a rename; the folder is synced
// after it. Any failure, and any ending of the program meanwhile, leaves no
// temporary file and the target as it was (see PendingTemporaryFiles.h).
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/ShellServices.h"
#include "platform/OutputSink.h"
#include "platform/PendingTemporaryFiles.h"

namespace tarvo {

WriteResult WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes,
                            const WriteRequest& request = {});

// The same write for a file made piece by piece, so that a large output never
// has to be held in memory: the checks and the temporary file come first, the
// pieces go straight to it, and Commit puts it in the target's place. A
// stream that is never committed leaves the target as it was.
class SafeFileStream final : public OutputSink {
 public:
  explicit SafeFileStream(const std::string& path, const WriteRequest& request = {});
  ~SafeFileStream() override;
  SafeFileStream(const SafeFileStream&) = delete;
  SafeFileStream& operator=(const SafeFileStream&) = delete;

  // False after the first failure, which Commit then reports.
  bool Write(std::span<const std::uint8_t> bytes) override;
  // Mode and owner, the disk, the rename; once only.
  WriteResult Commit();
  // The first failure so far, if any.
  const WriteResult& Failure() const { return failure_; }

 private:
  WriteResult failure_;
  std::string target_;
  bool keepExisting_ = false;
  bool privateToUser_ = false;
  std::optional<struct stat> old_;
  UniqueFd folder_;
  std::unique_ptr<PendingTemporaryFile> temporary_;
};

// Writes bytes into a new file named folder/prefix, six characters that make
// it unique, then suffix: created exclusively (nothing that exists under the
// name, a planted link included, is written through) with mode 0600, and on
// the disk before its path is returned. A failure, and any ending of the
// program meanwhile, leaves nothing behind.
CreatedFile WriteNewUniqueFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                               std::span<const std::uint8_t> bytes);

}  // namespace tarvo
