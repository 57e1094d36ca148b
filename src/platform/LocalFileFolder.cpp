#include "platform/LocalFileFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/shell/SettingsLayout.h"
#include "platform/RegularFile.h"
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

std::optional<std::vector<std::uint8_t>> LocalFileFolder::ReadFile(const std::string& path) {
  DescriptorByteSource file(OpenRegularFile(path));
  if (!file.IsOpen()) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Remaining()));
  if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

bool LocalFileFolder::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteFileSafely(path, bytes).Written();
}

bool LocalFileFolder::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec) && fs::remove(fs::path(path), ec);
}

bool LocalFileFolder::RenameFile(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: link and unlink, which
  // fails when the target exists as well.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  return unlink(from.c_str()) == 0;
}

std::string FavouritePageFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return (data + "/" + settings::kOrganisation + "/" + settings::kApplication + "/SysData/BestPage").toStdString();
}

}  // namespace tarvo
