#include "platform/RenameWithoutReplacing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarvo {

RenameOutcome RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return RenameOutcome::Renamed;
  if (errno == EEXIST) return RenameOutcome::TargetExists;
  if (errno != EINVAL && errno != ENOSYS) return RenameOutcome::Failed;
  // A file system without the no-replace rename: link and unlink, which
  // fails when the target exists as well (for files; a folder is not moved so).
  if (link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? RenameOutcome::TargetExists : RenameOutcome::Failed;
  return unlink(from.c_str()) == 0 ? RenameOutcome::Renamed : RenameOutcome::Failed;
}

}  // namespace tarvo
