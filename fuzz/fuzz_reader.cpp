// Feeds arbitrary bytes to the drawing reader twice: as they are (a bare
// drawing, a symbol, or a container stream when they begin with its
// signature) and behind a container header, so that any bytes reach both
// paths. Every successful read must keep the promises checked below.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "document/JwcFormat.h"
#include "document/JwcReader.h"
#include "document/LittleEndian.h"

namespace {

using tarvo::jwc::kArcRecordSize;
using tarvo::jwc::kLineRecordSize;
using tarvo::jwc::kPointRecordSize;
using tarvo::jwc::kTextRecordSize;

bool Fits(const tarvo::EntityLayout& layout, std::uint64_t offset, std::uint64_t length) {
  return offset <= layout.total && length <= layout.total - offset;
}

// A read that says Ok holds the whole entity area, with every table inside it.
void CheckResult(const tarvo::JwcReadResult& r) {
  if (r.status != tarvo::JwcReadStatus::Ok) return;
  const tarvo::EntityLayout& l = r.layout;
  const bool tablesInside =
      Fits(l, l.lines, kLineRecordSize * std::uint64_t(l.lineCount)) &&
      Fits(l, l.arcs, kArcRecordSize * std::uint64_t(l.arcCount)) &&
      Fits(l, l.texts, kTextRecordSize * std::uint64_t(l.textCount)) &&
      Fits(l, l.points, kPointRecordSize * std::uint64_t(l.pointCount)) && Fits(l, l.pool, l.poolLength) &&
      (!l.hasNames ||
       (Fits(l, l.layerNames, tarvo::jwc::kLayerNamesLength) && Fits(l, l.groupNames, tarvo::jwc::kGroupNamesLength)));
  if (!tablesInside || r.entityArea.size() != l.total || r.displayState.size() > tarvo::jwc::kDisplayStateLength) {
    std::abort();
  }
}

void Read(std::span<const std::uint8_t> bytes) {
  tarvo::MemoryByteSource source(bytes);
  CheckResult(tarvo::ReadJwcStream(source));
}

// The bytes as the JWC part of a container stream holding a full display state.
std::vector<std::uint8_t> InContainer(std::span<const std::uint8_t> jwc) {
  std::vector<std::uint8_t> stream(tarvo::jwc::kContainerHeaderLength, 0);
  std::memcpy(stream.data(), tarvo::jwc::kContainerSignature.data(), tarvo::jwc::kContainerSignature.size());
  tarvo::StoreLE<std::int32_t>(stream.data() + tarvo::jwc::kContainerStateLengthOffset,
                               static_cast<std::int32_t>(tarvo::jwc::kDisplayStateLength));
  stream.insert(stream.end(), jwc.begin(), jwc.end());
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  Read(input);
  Read(InContainer(input));
  return 0;
}
