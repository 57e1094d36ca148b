#pragma once
// What the fuzz targets over the whole path share: a folder of their own in
// memory (tmpfs when there is one), where each input becomes a file that the
// command-line tool's code then opens, and quiet messages.
#include <cstdint>
#include <span>
#include <string>

namespace tarvo::fuzzing {

class FuzzWorkspace {
 public:
  // Makes the folder, points the settings and data folders into it, so that
  // no user's settings take part, and sends standard error nowhere: the
  // messages of a damaged file would otherwise fill the fuzzer's log.
  FuzzWorkspace();
  // Removes the folder with everything in it.
  ~FuzzWorkspace();
  FuzzWorkspace(const FuzzWorkspace&) = delete;
  FuzzWorkspace& operator=(const FuzzWorkspace&) = delete;
  // The path of name in the folder.
  std::string PathOf(const std::string& name) const;
  // Writes bytes as the file name and returns its path.
  std::string WriteInput(const std::string& name, std::span<const std::uint8_t> bytes) const;

 private:
  std::string folder_;
};

}  // namespace tarvo::fuzzing
