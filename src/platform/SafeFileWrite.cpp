#include "platform/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/PendingTemporaryFiles.h"
#include "platform/SystemErrors.h"
#include "platform/UniqueFd.h"

namespace tarvo {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinkHops = 40;
// A short name of its own: a target of the longest allowed name still gets one.
constexpr char kTemporaryName[] = ".tarvo-XXXXXX";

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet).
std::optional<std::string> FollowLinks(std::string path, int& error) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string linked(text.data(), static_cast<std::size_t>(length));
    path = linked.starts_with('/') ? linked : FolderOf(path) + "/" + linked;
  }
  error = ELOOP;
  return std::nullopt;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsAnInput(const struct stat& target, const WriteRequest& request) {
  for (const std::string& input : request.inputs) {
    struct stat st {};
    if (::stat(input.c_str(), &st) == 0 && SameFile(st, target)) return true;
  }
  return false;
}

// Root may write anything, so for root a file with no write permission for
// anyone counts as one not to be written.
bool MayNotWrite(const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & 0222) == 0;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// The mode a new file gets: 0666 less the process's umask, read without
// changing it where the system tells it.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    unsigned mask = 0;
    if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes every byte; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the new file the old one's owner, group and mode. Changing the owner
// needs privileges and the group membership, so each is tried and a refusal
// is no failure; the mode comes last, since a change of owner clears set-id bits.
// A private file keeps the writer as its owner and only the owner may read it.
int TakeOver(int fd, const std::optional<struct stat>& old, bool privateToUser) {
  if (privateToUser) return ::fchmod(fd, 0600) == 0 ? 0 : errno;
  if (old) {
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  return ::fchmod(fd, old ? old->st_mode & 07777 : NewFileMode()) == 0 ? 0 : errno;
}

}  // namespace

SafeFileStream::SafeFileStream(const std::string& path, const WriteRequest& request) {
  int error = 0;
  const std::optional<std::string> target = FollowLinks(path, error);
  if (!target) {
    failure_ = WriteFailure(error);
    return;
  }
  target_ = *target;
  keepExisting_ = request.keepExisting;
  privateToUser_ = request.privateToUser;
  struct stat st {};
  if (::lstat(target_.c_str(), &st) == 0) {
    if (request.keepExisting) {
      failure_ = {FileProblem::Exists, {}};
    } else if (!S_ISREG(st.st_mode)) {
      failure_ = {FileProblem::NotRegularFile, {}};
    } else if (IsAnInput(st, request)) {
      failure_ = {FileProblem::IsAnInput, {}};
    } else if (!request.replaceReadOnly && MayNotWrite(target_, st)) {
      failure_ = {FileProblem::ReadOnly, {}};
    }
    if (!failure_.Written()) return;
    old_ = st;
  } else if (errno != ENOENT) {
    failure_ = WriteFailure(errno);
    return;
  }

  const std::string folder = FolderOf(target_);
  folder_ = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.IsOpen()) {
    failure_ = WriteFailure(errno);
    return;
  }
  temporary_ = std::make_unique<PendingTemporaryFile>(folder + "/" + kTemporaryName);
  if (!temporary_->IsCreated()) {
    failure_ = WriteFailure(errno);
    temporary_.reset();
  }
}

// The temporary file of a stream that was not committed goes with its guard.
SafeFileStream::~SafeFileStream() = default;

bool SafeFileStream::Write(std::span<const std::uint8_t> bytes) {
  if (!failure_.Written() || !temporary_) return false;
  if (const int error = WriteAll(temporary_->Fd().Get(), bytes); error != 0) failure_ = WriteFailure(error);
  return failure_.Written();
}

WriteResult SafeFileStream::Commit() {
  if (!failure_.Written()) return failure_;
  if (!temporary_) return {FileProblem::Other, "the file was committed before"};
  const std::unique_ptr<PendingTemporaryFile> temporary = std::move(temporary_);
  const int fd = temporary->Fd().Get();
  int error = TakeOver(fd, old_, privateToUser_);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0 && ::fsync(folder_.Get()) != 0 && errno != EINVAL) error = errno;
  if (error == 0) error = temporary->RenameTo(target_, !keepExisting_);
  if (error == EEXIST && keepExisting_) return failure_ = {FileProblem::Exists, {}};
  if (error != 0) return failure_ = WriteFailure(error);
  // The rename itself reaches the disk with the folder.
  ::fsync(folder_.Get());
  return {};
}

WriteResult WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, const WriteRequest& request) {
  SafeFileStream stream(path, request);
  stream.Write(bytes);
  return stream.Commit();
}

CreatedFile WriteNewUniqueFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                               std::span<const std::uint8_t> bytes) {
  PendingTemporaryFile file(folder + "/" + std::string(prefix) + "XXXXXX" + std::string(suffix),
                            static_cast<int>(suffix.size()));
  if (!file.IsCreated()) return {{}, WriteFailure(errno)};
  const int fd = file.Fd().Get();
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0) error = file.Keep();
  if (error != 0) return {{}, WriteFailure(error)};  // the file goes with its guard
  return {file.Path(), {}};
}

}  // namespace tarvo
