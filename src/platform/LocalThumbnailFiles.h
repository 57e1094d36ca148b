#pragma once
// The shared thumbnail cache on the local file system.
#include "core/platform/ThumbnailFiles.h"

namespace tarvo {

class LocalThumbnailFiles final : public ThumbnailFiles {
 public:
  std::optional<FileStamp> StampOf(const std::string& path) override;
  std::optional<std::vector<std::uint8_t>> Read(const std::string& path) override;
  bool WritePrivate(const std::string& path, std::span<const std::uint8_t> bytes) override;
};

// The cache's folder for this user ($XDG_CACHE_HOME/thumbnails or ~/.cache/thumbnails).
std::string UserThumbnailRoot();

}  // namespace tarvo
