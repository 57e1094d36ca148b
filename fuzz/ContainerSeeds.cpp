#include "ContainerSeeds.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/document/DocumentServerClassId.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/GsfCompoundFile.h"

namespace tarvo::fuzzing {

void WriteFileSeeds(const std::filesystem::path& folder, const std::vector<Seed>& readerSeeds) {
  GsfCompoundFile compound;
  std::vector<std::uint8_t> wholeFile;
  for (const auto& [name, bytes] : readerSeeds) {
    const std::string path = (folder / name).string();
    if (!name.starts_with("container-")) {
      fixtures::WriteBytes(path, bytes);
      continue;
    }
    if (!compound.WriteSingleStream(path, "Contents", bytes, kDocumentServerClassId).Written()) {
      throw std::runtime_error("cannot write seed " + path);
    }
    if (wholeFile.empty()) {
      std::ifstream in(path, std::ios::binary);
      wholeFile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  // A compound file cut short in its header, after it, and in its sectors.
  for (const std::size_t length : {std::size_t{8}, std::size_t{512}, wholeFile.size() / 2}) {
    fixtures::WriteBytes((folder / ("damaged-compound-" + std::to_string(length) + ".tvo")).string(),
                         std::vector<std::uint8_t>(wholeFile.begin(), wholeFile.begin() + length));
  }
}

}  // namespace tarvo::fuzzing
