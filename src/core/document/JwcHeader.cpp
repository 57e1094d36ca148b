#include "core/document/JwcHeader.h"

#include "core/document/JwcFormat.h"
#include "core/document/NumericList.h"
#include "core/model/LittleEndian.h"

namespace tarvo {
namespace {

std::array<std::int16_t, 11> ReadInt16Table(std::span<const std::uint8_t> header, std::size_t offset) {
  std::array<std::int16_t, 11> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = LoadLE<std::int16_t>(header.data() + offset + 2 * i);
  return table;
}

}  // namespace

DrawingHeaderFields ParseDrawingHeader(std::span<const std::uint8_t> header, bool extended) {
  DrawingHeaderFields f;
  NumericListCursor list(header.subspan(jwc::kNumericListOffset, jwc::kNumericListLength));
  f.lineCount = list.ReadInteger();
  f.arcCount = list.ReadInteger();
  f.textCount = list.ReadInteger();
  f.pointCount = list.ReadInteger();
  list.Skip(6);
  f.writeLayerCode = list.ReadInteger();
  f.paperCode = list.ReadInteger();
  list.Skip(2);
  list.ReadReal();
  list.ReadReal();
  list.Skip(14);
  f.paperUnitsLong = list.ReadInteger();

  NumericListCursor bounds(header.subspan(jwc::kPoolBoundsOffset, jwc::kPoolBoundsLength));
  const std::int64_t a = bounds.ReadHexInteger();
  const std::int64_t b = bounds.ReadHexInteger();
  const std::int64_t c = bounds.ReadHexInteger();
  const std::int64_t d = bounds.ReadHexInteger();
  f.poolBase = a * 16 + b;
  f.poolEnd = c * 16 + d;

  f.textKindPen = ReadInt16Table(header, jwc::kTextKindPenOffset);
  f.textKindWidth = ReadInt16Table(header, jwc::kTextKindWidthOffset);
  f.textKindHeight = ReadInt16Table(header, jwc::kTextKindHeightOffset);
  for (int g = 0; g < kGroupCount; ++g) {
    const std::uint8_t* p = header.data() + jwc::kGroupScaleOffset;
    f.groupScale[g] =
        extended ? static_cast<double>(LoadLE<float>(p + 4 * g)) : static_cast<double>(LoadLE<std::int16_t>(p + 2 * g));
  }
  return f;
}

SymbolHeaderFields ParseSymbolHeader(std::span<const std::uint8_t> header) {
  SymbolHeaderFields f;
  NumericListCursor list(header.subspan(jwc::kNumericListOffset, jwc::kSymbolHeaderLength - jwc::kNumericListOffset));
  f.lineCount = list.ReadInteger();
  f.arcCount = list.ReadInteger();
  f.pointCount = list.ReadInteger();
  f.textCount = list.ReadInteger();
  f.placementX = list.ReadReal();
  f.placementY = list.ReadReal();
  f.divisor = list.ReadReal();
  f.poolLength = list.ReadInteger();
  f.scale = list.ReadReal();
  return f;
}

std::optional<EntityLayout> DrawingEntityLayout(const DrawingHeaderFields& f) {
  if (f.lineCount < 0 || f.arcCount < 0 || f.textCount < 0 || f.pointCount < 0) return std::nullopt;
  if (f.poolEnd < f.poolBase) return std::nullopt;
  EntityLayout l;
  l.lineCount = f.lineCount;
  l.arcCount = f.arcCount;
  l.textCount = f.textCount;
  l.pointCount = f.pointCount;
  l.poolBase = f.poolBase;
  l.poolLength = static_cast<std::uint64_t>(f.poolEnd - f.poolBase);
  // All in 64 bits: the counts are at most 2^31 each, so nothing wraps.
  l.lines = 0;
  l.arcs = l.lines + jwc::kLineRecordSize * static_cast<std::uint64_t>(f.lineCount);
  l.texts = l.arcs + jwc::kArcRecordSize * static_cast<std::uint64_t>(f.arcCount);
  l.pool = l.texts + jwc::kTextRecordSize * static_cast<std::uint64_t>(f.textCount);
  l.points = l.pool + l.poolLength;
  l.hasNames = true;
  l.layerNames = l.points + jwc::kPointRecordSize * static_cast<std::uint64_t>(f.pointCount);
  l.groupNames = l.layerNames + jwc::kLayerNamesLength;
  l.total = l.groupNames + jwc::kGroupNamesLength;
  return l;
}

std::optional<EntityLayout> SymbolEntityLayout(const SymbolHeaderFields& f) {
  if (f.lineCount < 0 || f.arcCount < 0 || f.textCount < 0 || f.pointCount < 0 || f.poolLength < 0) {
    return std::nullopt;
  }
  EntityLayout l;
  l.lineCount = f.lineCount;
  l.arcCount = f.arcCount;
  l.textCount = f.textCount;
  l.pointCount = f.pointCount;
  l.poolBase = 0;
  l.poolLength = static_cast<std::uint64_t>(f.poolLength);
  l.lines = 0;
  l.arcs = l.lines + jwc::kLineRecordSize * static_cast<std::uint64_t>(f.lineCount);
  l.points = l.arcs + jwc::kArcRecordSize * static_cast<std::uint64_t>(f.arcCount);
  l.texts = l.points + jwc::kPointRecordSize * static_cast<std::uint64_t>(f.pointCount);
  l.pool = l.texts + jwc::kTextRecordSize * static_cast<std::uint64_t>(f.textCount);
  l.total = l.pool + l.poolLength;
  return l;
}

}  // namespace tarvo
