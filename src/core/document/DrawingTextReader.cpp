#include "core/document/DrawingTextReader.h"

#include <vector>

#include "core/model/DrawingTables.h"
#include "core/model/JwRecords.h"
#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

// Moves the source from position at to position to within the entity area.
bool SkipTo(ByteSource& source, std::uint64_t& at, std::uint64_t to) {
  if (!source.Skip(to - at)) return false;
  at = to;
  return true;
}

bool ReadInto(ByteSource& source, std::uint64_t& at, std::vector<std::uint8_t>& block, std::uint64_t length) {
  block.resize(static_cast<std::size_t>(length));
  if (source.Read(block.data(), block.size()) != block.size()) return false;
  at += length;
  return true;
}

void TakeTexts(const EntityLayout& layout, const std::vector<std::uint8_t>& block, DrawingTexts& out) {
  // The pool follows the text records directly, in drawings and symbols alike.
  DrawingTables pool;
  pool.stringPool = block.data() + (layout.pool - layout.texts);
  pool.stringPoolLength = static_cast<std::int64_t>(layout.poolLength);
  pool.stringPoolBase = layout.poolBase;
  const TextTable records(block.data(), layout.textCount);
  out.texts.resize(static_cast<std::size_t>(layout.textCount));
  for (std::int32_t i = 0; i < layout.textCount; ++i) {
    const JwTextRecord record = records[i];
    DrawingText& text = out.texts[static_cast<std::size_t>(i)];
    text.string = std::string(pool.StringOf(record).value_or(std::string_view()));
    text.x1 = record.x1;
    text.y1 = record.y1;
    text.x2 = record.x2;
    text.y2 = record.y2;
    text.kind = record.kind;
    text.layer = record.layer;
    text.flags = record.flags;
  }
}

void TakeNames(const std::vector<std::uint8_t>& block, DrawingTexts& out) {
  for (std::size_t layer = 0; layer < out.layerNames.size(); ++layer) {
    out.layerNames[layer] = std::string(FieldText(block.data() + layer * jwc::kLayerNameSize, jwc::kLayerNameSize));
  }
  const std::uint8_t* groups = block.data() + jwc::kLayerNamesLength;
  for (std::size_t group = 0; group < out.groupNames.size(); ++group) {
    out.groupNames[group] = std::string(FieldText(groups + group * jwc::kGroupNameSize, jwc::kGroupNameSize));
  }
}

}  // namespace

DrawingTexts ReadDrawingTexts(ByteSource& source) {
  DrawingTexts out;
  const JwcReadResult headers = ReadJwcHeaders(source);
  out.status = headers.status;
  if (headers.status == JwcReadStatus::Unreadable) return out;
  out.title = TrimShiftJis(FieldText(headers.JwcHeader() + jwc::kTitleOffset, jwc::kTitleLength));
  if (headers.status != JwcReadStatus::Ok) return out;
  out.isSymbol = headers.isSymbol;

  // As the full reader does: the whole area must be in the source before
  // anything of it is taken.
  const EntityLayout& layout = headers.layout;
  out.status = JwcReadStatus::Damaged;
  if (layout.total > source.Remaining()) return out;
  std::uint64_t at = 0;
  std::vector<std::uint8_t> block;
  if (!SkipTo(source, at, layout.texts) || !ReadInto(source, at, block, layout.pool + layout.poolLength - at)) {
    return out;
  }
  TakeTexts(layout, block, out);
  if (layout.hasNames) {
    if (!SkipTo(source, at, layout.layerNames) ||
        !ReadInto(source, at, block, jwc::kLayerNamesLength + jwc::kGroupNamesLength)) {
      return out;
    }
    TakeNames(block, out);
  }
  if (!SkipTo(source, at, layout.total)) return out;
  if (headers.isContainer && !ContainerStateFits(headers, source.Remaining())) return out;
  out.status = JwcReadStatus::Ok;
  return out;
}

}  // namespace tarvo
