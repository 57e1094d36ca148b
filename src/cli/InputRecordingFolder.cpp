#include "cli/InputRecordingFolder.h"

namespace tarvo::cli {

std::unique_ptr<ByteSource> InputRecordingFolder::OpenFile(const std::string& path) {
  std::unique_ptr<ByteSource> file = files_.OpenFile(path);
  if (file) opened_.push_back(path);
  return file;
}

}  // namespace tarvo::cli
