#pragma once
// The folder interface of a command, which remembers every file it opened for
// reading (a page set, the order file of the sets' folder), so that the
// command's output can never replace one of them, however it is named.
#include <vector>

#include "core/platform/FileFolder.h"

namespace tarvo::cli {

class InputRecordingFolder final : public FileFolder {
 public:
  explicit InputRecordingFolder(FileFolder& files) : files_(files) {}

  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return files_.ListFiles(folder);
  }
  bool MakeFolder(const std::string& folder) override { return files_.MakeFolder(folder); }
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override;
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override {
    return files_.WriteFile(path, bytes);
  }
  bool DeleteFile(const std::string& path) override { return files_.DeleteFile(path); }
  bool RenameFile(const std::string& from, const std::string& to) override { return files_.RenameFile(from, to); }

  // The paths of the files opened for reading, in the order they were opened.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  FileFolder& files_;
  std::vector<std::string> opened_;
};

}  // namespace tarvo::cli
