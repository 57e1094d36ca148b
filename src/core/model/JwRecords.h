#pragma once
// The four entity records of a drawing, decoded from their packed bytes, and
// read-only table views over the entity area that decode on access.
#include <cstddef>
#include <cstdint>

#include "core/model/LittleEndian.h"

namespace tarvo {

namespace jwc {
inline constexpr std::size_t kLineRecordSize = 22;
inline constexpr std::size_t kArcRecordSize = 32;
inline constexpr std::size_t kTextRecordSize = 24;
inline constexpr std::size_t kPointRecordSize = 12;
}  // namespace jwc

struct JwLineRecord {
  float x1, y1, x2, y2;
  std::uint8_t lineType, pen, layer;
};

struct JwArcRecord {
  float cx, cy, radius;
  std::uint16_t flatness;
  std::int32_t startAngle, endAngle, tiltAngle;
  std::uint8_t lineType, pen, layer;
};

struct JwTextRecord {
  float x1, y1, x2, y2;
  std::uint16_t stringOffset, stringParagraph;
  std::uint8_t kind, layer, flags;
};

struct JwPointRecord {
  float x, y;
  std::uint8_t layer, pen;
};

inline constexpr std::uint8_t kTextFlagVertical = 32;

inline JwLineRecord DecodeLine(const std::uint8_t* p) {
  return {LoadLE<float>(p), LoadLE<float>(p + 4), LoadLE<float>(p + 8), LoadLE<float>(p + 12), p[16], p[17], p[18]};
}

inline JwArcRecord DecodeArc(const std::uint8_t* p) {
  return {LoadLE<float>(p),
          LoadLE<float>(p + 4),
          LoadLE<float>(p + 8),
          LoadLE<std::uint16_t>(p + 12),
          LoadLE<std::int32_t>(p + 14),
          LoadLE<std::int32_t>(p + 18),
          LoadLE<std::int32_t>(p + 22),
          p[26],
          p[27],
          p[28]};
}

inline JwTextRecord DecodeText(const std::uint8_t* p) {
  return {LoadLE<float>(p),
          LoadLE<float>(p + 4),
          LoadLE<float>(p + 8),
          LoadLE<float>(p + 12),
          LoadLE<std::uint16_t>(p + 16),
          LoadLE<std::uint16_t>(p + 18),
          p[20],
          p[21],
          p[22]};
}

inline JwPointRecord DecodePoint(const std::uint8_t* p) { return {LoadLE<float>(p), LoadLE<float>(p + 4), p[8], p[9]}; }

// A table of records inside the entity area: a pointer, a count and a decoder.
template <typename Record, std::size_t Size, Record (*Decode)(const std::uint8_t*)>
class RecordTable {
 public:
  RecordTable() = default;
  RecordTable(const std::uint8_t* data, std::int32_t count) : data_(data), count_(count) {}
  std::int32_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Record operator[](std::int32_t i) const { return Decode(data_ + static_cast<std::size_t>(i) * Size); }

 private:
  const std::uint8_t* data_ = nullptr;
  std::int32_t count_ = 0;
};

using LineTable = RecordTable<JwLineRecord, jwc::kLineRecordSize, DecodeLine>;
using ArcTable = RecordTable<JwArcRecord, jwc::kArcRecordSize, DecodeArc>;
using TextTable = RecordTable<JwTextRecord, jwc::kTextRecordSize, DecodeText>;
using PointTable = RecordTable<JwPointRecord, jwc::kPointRecordSize, DecodePoint>;

}  // namespace tarvo
