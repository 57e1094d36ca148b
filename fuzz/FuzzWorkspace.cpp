#include "FuzzWorkspace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace tarvo::fuzzing {

FuzzWorkspace::FuzzWorkspace() {
  std::string pattern =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm/tarvo-fuzz-XXXXXX" : "/tmp/tarvo-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  folder_ = pattern;
  ::setenv("XDG_CONFIG_HOME", PathOf("config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", PathOf("data").c_str(), 1);
  std::cerr.rdbuf(nullptr);
}

FuzzWorkspace::~FuzzWorkspace() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string FuzzWorkspace::PathOf(const std::string& name) const { return folder_ + "/" + name; }

std::string FuzzWorkspace::WriteInput(const std::string& name, std::span<const std::uint8_t> bytes) const {
  const std::string path = PathOf(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return path;
}

}  // namespace tarvo::fuzzing
