#include "platform/LocalFileFolder.h"

#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/shell/SettingsLayout.h"
#include "platform/RegularFile.h"
#include "platform/RenameWithoutReplacing.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> LocalFileFolder::ListFiles(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool LocalFileFolder::MakeFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(fs::path(folder), ec);
  return fs::is_directory(fs::path(folder), ec);
}

std::unique_ptr<ByteSource> LocalFileFolder::OpenFile(const std::string& path) {
  auto file = std::make_unique<DescriptorByteSource>(OpenRegularFile(path));
  if (!file->IsOpen()) return nullptr;
  return file;
}

bool LocalFileFolder::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteFileSafely(path, bytes).Written();
}

bool LocalFileFolder::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec) && fs::remove(fs::path(path), ec);
}

bool LocalFileFolder::RenameFile(const std::string& from, const std::string& to) {
  return RenameWithoutReplacing(from, to) == RenameOutcome::Renamed;
}

std::string FavouritePageFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return (data + "/" + settings::kOrganisation + "/" + settings::kApplication + "/SysData/BestPage").toStdString();
}

}  // namespace tarvo
