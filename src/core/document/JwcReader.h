#pragma once
// Reads one JWC drawing, JWC symbol or container stream from a byte source:
// recognition by content, the header, the entity area in one piece and, in a
// container, the stored display state. Knows nothing of documents or windows.
#include <array>
#include <cstdint>
#include <vector>

#include "core/document/JwcFormat.h"
#include "core/document/JwcHeader.h"
#include "core/model/ByteSource.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

enum class JwcReadStatus {
  Ok,
  Unreadable,   // short first read or no signature: refused without a message
  Damaged,      // the entity area (or what follows it) is missing or impossible
  OutOfMemory,  // the entity area is whole in the source but no memory holds it
};

struct JwcReadResult {
  JwcReadStatus status = JwcReadStatus::Unreadable;
  std::int32_t fileKind = jwc::kKindUnreadable;
  bool isContainer = false;
  bool isSymbol = false;
  // The container header (when there is one) at 0, the JWC header at
  // kContainerHeaderLength, both exactly as read.
  std::array<std::uint8_t, jwc::kHeaderBufferLength> header{};
  std::size_t jwcHeaderLength = 0;
  DrawingHeaderFields drawing;
  SymbolHeaderFields symbol;
  EntityLayout layout;
  ByteBuffer entityArea;
  // Container only: the first min(stateLength, 768) bytes of the stored
  // display state; stateTooLong when the file stored more than 768.
  std::vector<std::uint8_t> displayState;
  bool stateTooLong = false;

  const std::uint8_t* JwcHeader() const { return header.data() + jwc::kContainerHeaderLength; }
};

JwcReadResult ReadJwcStream(ByteSource& source);

// The first steps of ReadJwcStream: recognition and the headers, leaving the
// source at the start of the entity area. The result holds everything but
// the entity area and the display state; its status is Ok when the layout is
// known, and whether the area is whole in the source is not yet checked.
JwcReadResult ReadJwcHeaders(ByteSource& source);

// Whether the display state a container header announces fits in what the
// source holds after the entity area.
bool ContainerStateFits(const JwcReadResult& headers, std::uint64_t remainingAfterArea);

}  // namespace tarvo
