#include "core/document/JwcReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/model/LittleEndian.h"

namespace tarvo {
namespace {

bool StartsWith(const std::uint8_t* bytes, std::string_view signature, std::size_t length) {
  return std::memcmp(bytes, signature.data(), length) == 0;
}

bool ReadExactly(ByteSource& source, std::uint8_t* dst, std::size_t n) { return source.Read(dst, n) == n; }

// Reads length bytes into a new buffer, refusing lengths the source cannot
// hold before allocating anything.
JwcReadStatus ReadBlock(ByteSource& source, std::uint64_t length, ByteBuffer& out) {
  if (length > source.Remaining()) return JwcReadStatus::Damaged;
  try {
    if (length > out.max_size()) throw std::bad_alloc();
    out.resize(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    ByteBuffer().swap(out);
    return JwcReadStatus::OutOfMemory;
  }
  return ReadExactly(source, out.data(), out.size()) ? JwcReadStatus::Ok : JwcReadStatus::Damaged;
}

// The display state and the item count that end a container stream.
bool ReadContainerTail(ByteSource& source, JwcReadResult& r) {
  if (!ContainerStateFits(r, source.Remaining())) return false;
  const std::int32_t stateLength = LoadLE<std::int32_t>(r.header.data() + jwc::kContainerStateLengthOffset);
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(stateLength), jwc::kDisplayStateLength);
  r.displayState.resize(kept);
  if (!ReadExactly(source, r.displayState.data(), kept)) return false;
  r.stateTooLong = static_cast<std::size_t>(stateLength) > jwc::kDisplayStateLength;
  std::uint64_t rest = static_cast<std::uint64_t>(stateLength) - kept;
  std::uint8_t discard[4096];
  while (rest > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(rest, sizeof discard));
    if (!ReadExactly(source, discard, n)) return false;
    rest -= n;
  }
  // The embedded-item list follows; this program writes none and ignores any
  // that another program wrote, as it does a stream that ends before it.
  return true;
}

}  // namespace

bool ContainerStateFits(const JwcReadResult& headers, std::uint64_t remainingAfterArea) {
  const std::int32_t stateLength = LoadLE<std::int32_t>(headers.header.data() + jwc::kContainerStateLengthOffset);
  return stateLength >= 0 && static_cast<std::uint64_t>(stateLength) <= remainingAfterArea;
}

JwcReadResult ReadJwcHeaders(ByteSource& source) {
  JwcReadResult r;
  std::uint8_t* jwcHeader = r.header.data() + jwc::kContainerHeaderLength;

  std::uint8_t first[jwc::kFirstReadLength];
  if (!ReadExactly(source, first, sizeof first)) return r;
  if (StartsWith(first, jwc::kContainerSignature, jwc::kContainerRecognitionLength)) {
    r.isContainer = true;
    std::memcpy(r.header.data(), first, jwc::kContainerHeaderLength);
    std::memcpy(jwcHeader, first + jwc::kContainerHeaderLength, jwc::kFirstReadLength - jwc::kContainerHeaderLength);
    if (!ReadExactly(source, jwcHeader + (jwc::kFirstReadLength - jwc::kContainerHeaderLength),
                     jwc::kContainerHeaderLength)) {
      return r;
    }
  } else {
    std::memcpy(jwcHeader, first, sizeof first);
  }

  const bool isDrawing = StartsWith(jwcHeader, jwc::kDrawingSignature, jwc::kSignatureLength);
  const bool isSymbol = !isDrawing && StartsWith(jwcHeader, jwc::kSymbolSignature, jwc::kSignatureLength);
  if (!isDrawing && !isSymbol) return r;

  r.status = JwcReadStatus::Damaged;
  r.isSymbol = isSymbol;
  std::optional<EntityLayout> layout;
  if (isSymbol) {
    r.fileKind = jwc::kKindSymbol;
    r.jwcHeaderLength = jwc::kSymbolHeaderLength;
    r.symbol = ParseSymbolHeader({jwcHeader, r.jwcHeaderLength});
    layout = SymbolEntityLayout(r.symbol);
  } else {
    const bool extended = jwcHeader[jwc::kExtendedFlagOffset] == jwc::kExtendedFlag;
    r.fileKind = extended ? jwc::kKindExtendedDrawing : jwc::kKindDrawing;
    r.jwcHeaderLength = extended ? jwc::kExtendedHeaderLength : jwc::kDrawingHeaderLength;
    if (!ReadExactly(source, jwcHeader + jwc::kFirstReadLength, r.jwcHeaderLength - jwc::kFirstReadLength)) return r;
    r.drawing = ParseDrawingHeader({jwcHeader, r.jwcHeaderLength}, extended);
    layout = DrawingEntityLayout(r.drawing);
  }
  if (!layout) return r;
  r.layout = *layout;
  r.status = JwcReadStatus::Ok;
  return r;
}

JwcReadResult ReadJwcStream(ByteSource& source) {
  JwcReadResult r = ReadJwcHeaders(source);
  if (r.status != JwcReadStatus::Ok) return r;
  r.status = JwcReadStatus::Damaged;
  if (const JwcReadStatus block = ReadBlock(source, r.layout.total, r.entityArea); block != JwcReadStatus::Ok) {
    r.status = block;
    return r;
  }
  if (r.isContainer && !ReadContainerTail(source, r)) return r;
  r.status = JwcReadStatus::Ok;
  return r;
}

}  // namespace tarvo
