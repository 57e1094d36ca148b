#pragma once
// A drawing as one read loaded it: the entity area and the record tables in
// it, the string pool, the text kind tables and the paper values. It is made
// once for each read and never changed afterwards, so that a pass drawing it
// on another thread may keep it (it holds the area it points into) while the
// document reads the next file. Only the index of its entities comes later.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/model/DisplayState.h"
#include "core/model/DrawingWindow.h"
#include "core/model/EntityIndex.h"
#include "core/model/JwRecords.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

struct DrawingTables {
  // The bytes the tables and the pool point into; shared by every copy.
  std::shared_ptr<const ByteBuffer> entityArea;
  LineTable lines;
  ArcTable arcs;
  TextTable texts;
  PointTable points;
  // Where the lines, arcs and points lie, once a worker has built it after
  // the read (the only member that changes after the tables are shared).
  mutable PublishedIndex index;
  const std::uint8_t* stringPool = nullptr;
  std::int64_t stringPoolLength = 0;
  std::int64_t stringPoolBase = 0;  // the pool address of the pool's first byte
  // Text kind tables, indexed 1..10 (entry 0 unused).
  std::array<double, kTextKindCount + 1> textKindHalfWidth{};
  std::array<double, kTextKindCount + 1> textKindHeight{};
  std::array<std::int32_t, kTextKindCount + 1> textKindColor{};
  DrawingWindow frameRect;  // the paper (or the symbol's) rectangle
  std::int32_t paperUnitsShort = 0, paperUnitsLong = 0;
  bool isSymbol = false;
  double unitsPerMm = 0;  // drawing units per millimetre of paper

  // The Shift-JIS string of a text record: the pool's bytes from the record's
  // address up to the next NUL, or to the end of the pool when no NUL comes
  // first; nothing when the address lies outside the pool.
  std::optional<std::string_view> StringOf(const JwTextRecord& text) const;
};

}  // namespace tarvo
