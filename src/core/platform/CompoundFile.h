#pragma once
// OLE2 compound files, as far as containers need them: is a file one, read a
// named stream, and write a file holding one stream under a root class id.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

using ClassId = std::array<std::uint8_t, 16>;  // as stored: little-endian fields

class CompoundFile {
 public:
  virtual ~CompoundFile() = default;
  virtual bool IsCompoundFile(const std::string& path) = 0;
  // The bytes of the named stream of the root storage; nothing when the file
  // or the stream cannot be read.
  virtual std::optional<std::vector<std::uint8_t>> ReadStream(const std::string& path,
                                                              const std::string& streamName) = 0;
  // Writes path anew with the one stream and the root class id; the old file
  // stays whole when writing fails.
  virtual bool WriteSingleStream(const std::string& path, const std::string& streamName,
                                 std::span<const std::uint8_t> bytes, const ClassId& rootClassId) = 0;
};

}  // namespace tarvo
