#include "core/shell/StartupMarkers.h"

namespace tarvo {

bool FolderMarkerFiles::TryDelete(const std::string& relativePath) {
  const std::filesystem::path path = folder_ / relativePath;
  std::error_code error;
  // A folder or a link of that name is not a marker.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return false;
  return std::filesystem::remove(path, error) && !error;
}

StartupMarker ConsumeStartupMarker(MarkerFiles& files) {
  if (files.TryDelete(kInstallerMarker)) return StartupMarker::RunInstaller;
  if (files.TryDelete(kInstallCompleteMarker)) return StartupMarker::FirstRunAfterInstall;
  return StartupMarker::None;
}

}  // namespace tarvo
