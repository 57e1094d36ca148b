#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace tarvo {

FileProblem FileProblemOf(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
      return FileProblem::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileProblem::NoPermission;
    case ENAMETOOLONG:
      return FileProblem::NameTooLong;
    case EFBIG:
      return FileProblem::TooLarge;
    case ENOSPC:
    case EDQUOT:
      return FileProblem::NoSpace;
    case ENOMEM:
      return FileProblem::OutOfMemory;
    case ENXIO:
    case ENODEV:
    case EISDIR:
      return FileProblem::NotRegularFile;
    default:
      return FileProblem::Other;
  }
}

WriteResult WriteFailure(int errorNumber) { return {FileProblemOf(errorNumber), std::strerror(errorNumber)}; }

}  // namespace tarvo
