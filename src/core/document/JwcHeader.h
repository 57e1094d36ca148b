#pragma once
// The numeric fields of a drawing header and of a symbol header, and where
// each entity table lies inside the entity area that follows them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/model/LayerCounts.h"

namespace tarvo {

struct DrawingHeaderFields {
  std::int32_t lineCount = 0, arcCount = 0, textCount = 0, pointCount = 0;
  std::int32_t writeLayerCode = 0;
  std::int32_t paperCode = 0;
  std::int32_t paperUnitsLong = 0;  // as stored; 0 means the default
  std::int64_t poolBase = 0;        // a x 16 + b
  std::int64_t poolEnd = 0;         // c x 16 + d
  std::array<std::int16_t, 11> textKindPen{}, textKindWidth{}, textKindHeight{};
  std::array<double, kGroupCount> groupScale{};
};

struct SymbolHeaderFields {
  std::int32_t lineCount = 0, arcCount = 0, pointCount = 0, textCount = 0;
  double placementX = 0, placementY = 0, divisor = 0;  // a, b, c of the initial window
  std::int32_t poolLength = 0;
  double scale = 0;
};

// Offsets of the tables within the entity area, and its whole length.
struct EntityLayout {
  std::int32_t lineCount = 0, arcCount = 0, textCount = 0, pointCount = 0;
  std::uint64_t lines = 0, arcs = 0, texts = 0, pool = 0, points = 0;
  std::uint64_t poolLength = 0;
  std::int64_t poolBase = 0;
  bool hasNames = false;
  std::uint64_t layerNames = 0, groupNames = 0;
  std::uint64_t total = 0;
};

// header is the whole drawing header (2389 or 2421 bytes).
DrawingHeaderFields ParseDrawingHeader(std::span<const std::uint8_t> header, bool extended);
// header is the 400-byte symbol header.
SymbolHeaderFields ParseSymbolHeader(std::span<const std::uint8_t> header);

// The layout of the entity area, or nothing when the counts or the pool bounds
// are impossible (negative counts, a pool ending below its start).
std::optional<EntityLayout> DrawingEntityLayout(const DrawingHeaderFields& fields);
std::optional<EntityLayout> SymbolEntityLayout(const SymbolHeaderFields& fields);

}  // namespace tarvo
