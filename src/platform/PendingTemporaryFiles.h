#pragma once
// Temporary files being written, removed when SIGINT or SIGTERM ends the
// program: a save cut short leaves nothing beside its target. The handlers
// then pass the signal on to whatever handled it before (by default, the
// program ends). SIGXFSZ is ignored from then on, so that a write past the
// file size limit fails with EFBIG instead of ending the program unannounced.
#include <string>

#include "platform/UniqueFd.h"

namespace tarvo {

class PendingTemporaryFile {
 public:
  // Creates a new file from the template (a path whose XXXXXX, followed by
  // suffixLength more characters, is made unique in place) exclusively with
  // mode 0600, and registers it at once, so that no signal finds it
  // unregistered. IsCreated tells whether it was made; errno says why not.
  explicit PendingTemporaryFile(std::string pathTemplate, int suffixLength = 0);
  ~PendingTemporaryFile();
  PendingTemporaryFile(const PendingTemporaryFile&) = delete;
  PendingTemporaryFile& operator=(const PendingTemporaryFile&) = delete;

  bool IsCreated() const { return created_; }
  UniqueFd& Fd() { return fd_; }
  const std::string& Path() const { return path_; }
  // Renames the file to target, over a file there only when replace says so
  // (EEXIST otherwise); from then on nothing removes it. 0 or errno.
  int RenameTo(const std::string& target, bool replace = true);
  // The file is complete where it is: from now on nothing removes it.
  void Keep();

 private:
  std::string path_;
  UniqueFd fd_;
  int slot_ = -1;
  bool created_ = false;
  bool kept_ = false;
};

}  // namespace tarvo
