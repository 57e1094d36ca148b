#pragma once
// Temporary files being written, which no ending of the program may leave
// behind. Where the file system allows it the file has no name at all while
// it is written (O_TMPFILE in its folder): whatever ends the program, SIGKILL
// and the out-of-memory killer included, the system takes it away. It gets a
// name only when complete, by a link made under a blocked set of signals.
// Elsewhere the file is named from the start and removed when any signal that
// ends the program and can be caught arrives; the handlers then pass the
// signal on to whatever handled it before (by default, the program ends).
// SIGXFSZ is ignored from then on, so that a write past the file size limit
// fails with EFBIG instead of ending the program unannounced.
#include <string>

#include "platform/UniqueFd.h"

namespace tarvo {

enum class TemporaryNaming {
  WhenComplete,  // unnamed where the file system allows it, else named from the start
  FromTheStart,  // named from the start, as where the file system allows nothing else
};

class PendingTemporaryFile {
 public:
  // Creates a new file in the folder of the template (a path whose XXXXXX,
  // followed by suffixLength more characters, stands for six characters that
  // make the name unique), exclusively with mode 0600. A named one is
  // registered at once, so that no signal finds it unregistered. IsCreated
  // tells whether it was made; errno says why not.
  explicit PendingTemporaryFile(std::string pathTemplate, int suffixLength = 0,
                                TemporaryNaming naming = TemporaryNaming::WhenComplete);
  ~PendingTemporaryFile();
  PendingTemporaryFile(const PendingTemporaryFile&) = delete;
  PendingTemporaryFile& operator=(const PendingTemporaryFile&) = delete;

  bool IsCreated() const { return created_; }
  UniqueFd& Fd() { return fd_; }
  // The file's name: empty while it has none.
  const std::string& Path() const { return path_; }
  // The complete file takes target's place, over a file there only when
  // replace says so (EEXIST otherwise), and its descriptor is closed; from
  // then on nothing removes it. 0 or errno.
  int RenameTo(const std::string& target, bool replace = true);
  // The complete file stays: an unnamed one gets a unique name from the
  // template, and the descriptor is closed. 0 or errno.
  int Keep();

 private:
  std::string template_;
  int suffixLength_;
  std::string path_;
  UniqueFd fd_;
  int slot_ = -1;
  bool created_ = false;
  bool unnamed_ = false;
  bool kept_ = false;
};

}  // namespace tarvo
