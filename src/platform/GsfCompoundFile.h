#pragma once
// Compound files (OLE2 structured storage) through libgsf: recognises them,
// reads one stream of the root storage and writes a file holding one stream
// under a root class id, through a temporary file and a rename.
#include <optional>

#include "core/platform/CompoundFile.h"

namespace tarvo {

class GsfCompoundFile final : public CompoundFile {
 public:
  GsfCompoundFile();

  bool IsCompoundFile(const std::string& path) override;
  std::optional<std::vector<std::uint8_t>> ReadStream(const std::string& path, const std::string& streamName) override;
  bool WriteSingleStream(const std::string& path, const std::string& streamName, std::span<const std::uint8_t> bytes,
                         const ClassId& rootClassId) override;

  // The class id of the root storage; nothing when the file cannot be read.
  std::optional<ClassId> ReadRootClassId(const std::string& path);
};

}  // namespace tarvo
