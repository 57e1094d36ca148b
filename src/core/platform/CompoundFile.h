#pragma once
// OLE2 compound files, as far as containers need them: is a file one, read a
// named stream, and write a file holding one stream under a root class id.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/FileAccess.h"

namespace tarvo {

using ClassId = std::array<std::uint8_t, 16>;  // as stored: little-endian fields

// What reading one stream of a compound file found.
struct StreamRead {
  enum class Status {
    Ok,            // bytes holds the stream
    CannotOpen,    // the file could not be opened; problem says why
    Damaged,       // a compound file whose structure cannot be read
    NoSuchStream,  // a sound compound file without that stream
  };
  Status status = Status::NoSuchStream;
  FileProblem problem = FileProblem::None;
  std::vector<std::uint8_t> bytes;
};

class CompoundFile {
 public:
  virtual ~CompoundFile() = default;
  // True when path is a regular file that begins with the compound file
  // signature; never waits on a special file.
  virtual bool IsCompoundFile(const std::string& path) = 0;
  // The bytes of the named stream of the root storage.
  virtual StreamRead ReadStream(const std::string& path, const std::string& streamName) = 0;
  // Writes path anew with the one stream and the root class id through the
  // safe write path; the old file stays whole when writing fails.
  virtual WriteResult WriteSingleStream(const std::string& path, const std::string& streamName,
                                        std::span<const std::uint8_t> bytes, const ClassId& rootClassId,
                                        const WriteRequest& request) = 0;
};

}  // namespace tarvo
