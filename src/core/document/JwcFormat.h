#pragma once
// Byte layout of JWC drawings, JWC symbols and TVO container streams: the
// signatures, header lengths and the offsets of the fields that are read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/model/JwRecords.h"
#include "core/model/LayerCounts.h"

namespace tarvo::jwc {

inline constexpr std::string_view kDrawingSignature = "jw_cad(c)data.......";
inline constexpr std::string_view kSymbolSignature = "jw_cad(c)sym........";
inline constexpr std::size_t kSignatureLength = 20;

inline constexpr std::size_t kFirstReadLength = 400;
inline constexpr std::size_t kSymbolHeaderLength = 400;
inline constexpr std::size_t kDrawingHeaderLength = 2389;
inline constexpr std::size_t kExtendedHeaderLength = 2421;
inline constexpr std::size_t kExtendedFlagOffset = 22;
inline constexpr std::uint8_t kExtendedFlag = 'f';

// Drawing header fields (same offsets in both forms up to the group scales).
inline constexpr std::size_t kTitleOffset = 40;
inline constexpr std::size_t kTitleLength = 64;
inline constexpr std::size_t kNumericListOffset = 200;
inline constexpr std::size_t kNumericListLength = 400;
inline constexpr std::size_t kPoolBoundsOffset = 600;
inline constexpr std::size_t kPoolBoundsLength = 1109;
inline constexpr std::size_t kTextKindPenOffset = 1709;
inline constexpr std::size_t kTextKindWidthOffset = 1731;
inline constexpr std::size_t kTextKindHeightOffset = 1753;
inline constexpr std::size_t kGroupScaleOffset = 1797;

// The layer state arrays; the extended form stores the group scales as
// float32, which moves everything from here on 32 bytes later.
struct LayerArrayOffsets {
  std::size_t groupEditable;
  std::size_t layerEditable;
  std::size_t groupVisible;
  std::size_t layerVisible;
  std::size_t groupWriteLayer;
};
inline constexpr LayerArrayOffsets LayerOffsets(bool extended) {
  const std::size_t shift = extended ? 32 : 0;
  return {1829 + shift, 1845 + shift, 2101 + shift, 2117 + shift, 2373 + shift};
}
// Each array holds one byte per group or per layer, and the last one ends the header.
static_assert(LayerOffsets(false).layerEditable - LayerOffsets(false).groupEditable == kGroupCount);
static_assert(LayerOffsets(false).groupVisible - LayerOffsets(false).layerEditable == kLayerCount);
static_assert(LayerOffsets(false).layerVisible - LayerOffsets(false).groupVisible == kGroupCount);
static_assert(LayerOffsets(false).groupWriteLayer - LayerOffsets(false).layerVisible == kLayerCount);
static_assert(kDrawingHeaderLength - LayerOffsets(false).groupWriteLayer == kGroupCount);
static_assert(kExtendedHeaderLength - LayerOffsets(true).groupWriteLayer == kGroupCount);

// Layer and group names.
inline constexpr std::size_t kLayerNameSize = 8;
inline constexpr std::size_t kLayerNamesLength = kLayerCount * kLayerNameSize;
inline constexpr std::size_t kGroupNameSize = 16;
inline constexpr std::size_t kGroupNamesLength = kGroupCount * kGroupNameSize;

// Container stream ("Contents" of a TVO compound file).
inline constexpr std::string_view kContainerSignature = "TARVO(c)_KeyCode1998..........";
inline constexpr std::size_t kContainerRecognitionLength = 20;
inline constexpr std::size_t kContainerHeaderLength = 308;
inline constexpr std::size_t kContainerVersionOffset = 32;
inline constexpr std::int32_t kContainerVersion = 7;
inline constexpr std::size_t kContainerPathOffset = 36;
inline constexpr std::size_t kContainerPathLength = 260;
inline constexpr std::size_t kContainerHeaderLengthOffset = 296;
inline constexpr std::size_t kContainerEntityLengthOffset = 300;
inline constexpr std::size_t kContainerStateLengthOffset = 304;
inline constexpr std::size_t kDisplayStateLength = 768;

// Room for a container header and the longest drawing header.
inline constexpr std::size_t kHeaderBufferLength = kContainerHeaderLength + kExtendedHeaderLength;

// File kinds a read ends in.
inline constexpr std::int32_t kKindDrawing = 1;
inline constexpr std::int32_t kKindExtendedDrawing = 3;
inline constexpr std::int32_t kKindSymbol = 4;
inline constexpr std::int32_t kKindUnreadable = 8;

}  // namespace tarvo::jwc
