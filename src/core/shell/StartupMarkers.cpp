#include "core/shell/StartupMarkers.h"

#include <fstream>

namespace tarvo {

std::optional<std::string> FolderMarkerFiles::Take(const std::string& relativePath) {
  const std::filesystem::path path = folder_ / relativePath;
  std::error_code error;
  // A folder or a link of that name is not a marker.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return std::nullopt;
  std::string text(kMarkerTextLimit, '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (!std::filesystem::remove(path, error) || error) return std::nullopt;
  return text;
}

bool FolderMarkerFiles::Exists(const std::string& relativePath) const {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(folder_ / relativePath, error));
}

bool IsDistributionFolder(const MarkerFiles& files) {
  return files.Exists(kInstallerFolder) && !files.Exists(kInstallRecord);
}

FoundMarker ConsumeStartupMarker(MarkerFiles& files) {
  if (files.Take(kInstallerMarker)) return {StartupMarker::RunInstaller, {}};
  if (IsDistributionFolder(files)) return {StartupMarker::DistributionFolder, {}};
  if (auto notes = files.Take(kInstallCompleteMarker)) return {StartupMarker::FirstRunAfterInstall, std::move(*notes)};
  return {};
}

}  // namespace tarvo
