#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemErrors.h"

namespace tarvo {

RegularFile OpenRegularFile(const std::string& path) {
  RegularFile file;
  file.fd.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.fd.IsOpen()) {
    file.problem = FileProblemOf(errno);
    return file;
  }
  struct stat st {};
  if (::fstat(file.fd.Get(), &st) != 0) {
    file.problem = FileProblemOf(errno);
  } else if (!S_ISREG(st.st_mode)) {
    file.problem = FileProblem::NotRegularFile;
  } else {
    // Reads of a regular file never wait anyway; clear the flag so that none
    // of them can come back short for that reason.
    const int flags = ::fcntl(file.fd.Get(), F_GETFL);
    if (flags != -1) ::fcntl(file.fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    file.size = static_cast<std::uint64_t>(st.st_size);
    return file;
  }
  file.fd.Reset();
  return file;
}

std::size_t DescriptorByteSource::Read(std::uint8_t* dst, std::size_t n) {
  std::size_t count = 0;
  while (count < n) {
    const ssize_t got = ::read(fd_.Get(), dst + count, n - count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    count += static_cast<std::size_t>(got);
  }
  pos_ += count;
  return count;
}

bool DescriptorByteSource::Skip(std::uint64_t n) {
  if (n > Remaining()) return false;
  const off_t to = static_cast<off_t>(pos_ + n);
  if (::lseek(fd_.Get(), to, SEEK_SET) != to) return false;
  pos_ += n;
  return true;
}

}  // namespace tarvo
