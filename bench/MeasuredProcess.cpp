#include "MeasuredProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace tarvo::bench {

namespace fs = std::filesystem;

Measured RunOnce(const std::vector<std::string>& command, const std::string& out, int expectedStatus) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!out.empty()) fs::remove(out);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return {};
  Measured m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.peakMiB = usage.ru_maxrss / 1024.0;
  std::error_code error;
  if (!out.empty()) m.fileMiB = static_cast<double>(fs::file_size(out, error)) / 1048576.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus || error) m.seconds = -1;
  return m;
}

Measured MedianOf(const std::vector<std::string>& command, const std::string& out, int runs, int expectedStatus) {
  std::vector<Measured> all;
  for (int i = 0; i < runs; ++i) {
    const Measured m = RunOnce(command, out, expectedStatus);
    if (m.seconds < 0) return m;
    all.push_back(m);
  }
  const auto middle = [&](auto field) {
    std::vector<double> v;
    for (const Measured& m : all) v.push_back(m.*field);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  return {middle(&Measured::seconds), middle(&Measured::peakMiB), middle(&Measured::fileMiB)};
}

double MedianSecondsOrExit(const std::vector<std::string>& command, int runs, int expectedStatus) {
  const Measured m = MedianOf(command, {}, runs, expectedStatus);
  if (m.seconds < 0) {
    std::fprintf(stderr, "%s did not end with status %d\n", command[0].c_str(), expectedStatus);
    std::exit(1);
  }
  return m.seconds;
}

}  // namespace tarvo::bench
