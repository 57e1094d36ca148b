#pragma once
// Compound files (OLE2 structured storage) through libgsf: recognises them,
// reads one stream of the root storage and writes a file holding one stream
// under a root class id, through the safe write path.
#include <optional>

#include "core/platform/CompoundFile.h"

namespace tarvo {

class GsfCompoundFile final : public CompoundFile {
 public:
  GsfCompoundFile();

  bool IsCompoundFile(const std::string& path) override;
  StreamRead ReadStream(const std::string& path, const std::string& streamName) override;
  WriteResult WriteSingleStream(const std::string& path, const std::string& streamName,
                                std::span<const std::uint8_t> bytes, const ClassId& rootClassId,
                                const WriteRequest& request = {}) override;

  // The class id of the root storage; nothing when the file cannot be read.
  std::optional<ClassId> ReadRootClassId(const std::string& path);
};

}  // namespace tarvo
