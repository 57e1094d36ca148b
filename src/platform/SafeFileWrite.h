#pragma once
// The one way this program writes a file. A symbolic link is followed to its
// target, which is then written as if named directly. Only a regular file is
// ever replaced, never one of the request's inputs, and a file the user may
// not write only when the request says so. The bytes go to a new temporary
// file beside the target (created exclusively, mode 0600, a short name), get
// the old file's mode, owner and group, reach the disk and replace the target
// by a rename; the folder is synced after it. Any failure, and SIGINT or
// SIGTERM meanwhile, removes the temporary file and leaves the target as it was.
#include <cstdint>
#include <span>
#include <string>

#include "core/platform/FileAccess.h"

namespace tarvo {

WriteResult WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes,
                            const WriteRequest& request = {});

}  // namespace tarvo
