#include "platform/LocalThumbnailFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/browser/ThumbnailCache.h"
#include "platform/SafeFileWrite.h"
#include "platform/UniqueFd.h"

namespace tarvo {
namespace {

// A cached picture is small; anything larger is not one.
constexpr off_t kLargestPicture = 16 << 20;

// Makes each missing folder on the way to path's folder, for the user alone.
bool MakeFoldersFor(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::optional<FileStamp> LocalThumbnailFiles::StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::uint64_t>(st.st_size)};
}

std::optional<std::vector<std::uint8_t>> LocalThumbnailFiles::Read(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  struct stat st {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestPicture)
    return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd.Get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    have += static_cast<std::size_t>(got);
  }
  return bytes;
}

bool LocalThumbnailFiles::WritePrivate(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!MakeFoldersFor(path)) return false;
  WriteRequest request;
  request.privateToUser = true;
  return WriteFileSafely(path, bytes, request).Written();
}

std::string UserThumbnailRoot() { return ThumbnailRoot(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")); }

}  // namespace tarvo
