#include "platform/PosixFileAccess.h"

#include "platform/RegularFile.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {

OpenedFile PosixFileAccess::OpenForReading(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (file.problem != FileProblem::None) return {nullptr, file.problem};
  return {std::make_unique<DescriptorByteSource>(std::move(file)), FileProblem::None};
}

WriteResult PosixFileAccess::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                       const WriteRequest& request) {
  return WriteFileSafely(path, bytes, request);
}

}  // namespace tarvo
