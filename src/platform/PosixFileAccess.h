#pragma once
// The core's file access on this system: inputs opened without waiting and
// only as regular files, outputs through the safe write path.
#include "core/platform/FileAccess.h"

namespace tarvo {

class PosixFileAccess final : public FileAccess {
 public:
  OpenedFile OpenForReading(const std::string& path) override;
  WriteResult WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                        const WriteRequest& request) override;
};

}  // namespace tarvo
