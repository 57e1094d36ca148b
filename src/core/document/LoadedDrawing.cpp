#include "core/document/LoadedDrawing.h"

#include "core/model/LayerCounts.h"
#include "core/model/ShiftJis.h"

namespace tarvo {

LoadedDrawing::LoadedDrawing() : paper_(DerivePaperValues(3, kDefaultPaperUnitsLong)) {
  // An empty entity area rather than none, so that the names, the plain bytes
  // and the area itself can be asked for before the first read.
  auto empty = std::make_shared<DrawingTables>();
  empty->entityArea = std::make_shared<const ByteBuffer>();
  tables_ = std::move(empty);
  PointLayerStatesAtSymbolArrays();
}

void LoadedDrawing::PointLayerStatesAtSymbolArrays() {
  layers_ = {symbolGroupVisible_.data(), symbolLayerVisible_.data(), symbolGroupEditable_.data(),
             symbolLayerEditable_.data(), symbolGroupWriteLayer_.data()};
}

void LoadedDrawing::Adopt(JwcReadResult& read) {
  if (read.status == JwcReadStatus::Unreadable) {
    fileKind_ = jwc::kKindUnreadable;
    drawingTitle_.clear();
    return;
  }
  fileKind_ = read.fileKind;
  isSymbol_ = read.isSymbol;
  isContainer_ = read.isContainer;
  header_ = read.header;
  jwcHeaderLength_ = read.jwcHeaderLength;
  if (read.status == JwcReadStatus::Ok) {
    if (isSymbol_) {
      AdoptSymbol(read);
    } else {
      AdoptDrawing(read);
    }
    if (isContainer_) stateComplete_ = !read.stateTooLong;
  }
  drawingTitle_ = TrimShiftJis(FieldText(JwcHeader() + jwc::kTitleOffset, jwc::kTitleLength));
}

std::shared_ptr<DrawingTables> LoadedDrawing::TablesOver(JwcReadResult& read) {
  auto tables = std::make_shared<DrawingTables>(*tables_);
  auto area = std::make_shared<const ByteBuffer>(std::move(read.entityArea));
  const EntityLayout& layout = read.layout;
  const std::uint8_t* bytes = area->data();
  tables->lines = LineTable(bytes + layout.lines, layout.lineCount);
  tables->arcs = ArcTable(bytes + layout.arcs, layout.arcCount);
  tables->texts = TextTable(bytes + layout.texts, layout.textCount);
  tables->points = PointTable(bytes + layout.points, layout.pointCount);
  tables->stringPool = bytes + layout.pool;
  tables->stringPoolLength = static_cast<std::int64_t>(layout.poolLength);
  tables->stringPoolBase = layout.poolBase;
  tables->entityArea = std::move(area);
  layout_ = layout;
  return tables;
}

void LoadedDrawing::AdoptSymbol(JwcReadResult& read) {
  std::shared_ptr<DrawingTables> tables = TablesOver(read);
  groupScale_.fill(read.symbol.scale);
  // A symbol has no paper of its own: the paper's code and size stay.
  const PaperValues paper = SymbolPaperValues(read.symbol.scale);
  paper_.unitsPerMm = paper.unitsPerMm;
  paper_.tenthMmPerUnit = paper.tenthMmPerUnit;
  tables->unitsPerMm = paper_.unitsPerMm;
  const TextKindTables kinds = SymbolTextKinds(read.symbol.scale);
  tables->textKindHalfWidth = kinds.halfWidth;
  tables->textKindHeight = kinds.height;
  tables->textKindColor = kinds.color;
  tables->isSymbol = true;
  tables->frameRect = SymbolFrame(read.symbol);
  symbolGroupVisible_.fill(1);
  symbolGroupEditable_.fill(1);
  symbolLayerVisible_.fill(1);
  symbolLayerEditable_.fill(1);
  symbolGroupWriteLayer_.fill(0);
  PointLayerStatesAtSymbolArrays();
  tables_ = std::move(tables);
}

void LoadedDrawing::AdoptDrawing(JwcReadResult& read) {
  const DrawingHeaderFields& f = read.drawing;
  paper_ = DerivePaperValues(f.paperCode, f.paperUnitsLong);
  groupScale_ = f.groupScale;

  std::shared_ptr<DrawingTables> tables = TablesOver(read);
  const TextKindTables kinds = DrawingTextKinds(f, paper_.unitsPerMm);
  tables->textKindHalfWidth = kinds.halfWidth;
  tables->textKindHeight = kinds.height;
  tables->textKindColor = kinds.color;
  tables->unitsPerMm = paper_.unitsPerMm;
  tables->isSymbol = false;
  tables->frameRect = PaperFrame(paper_.paperUnitsLong, paper_.paperUnitsShort);
  tables->paperUnitsLong = paper_.paperUnitsLong;
  tables->paperUnitsShort = paper_.paperUnitsShort;
  std::uint8_t* jwcHeader = header_.data() + jwc::kContainerHeaderLength;
  const auto offsets = jwc::LayerOffsets(read.fileKind == jwc::kKindExtendedDrawing);
  layers_ = {jwcHeader + offsets.groupVisible, jwcHeader + offsets.layerVisible, jwcHeader + offsets.groupEditable,
             jwcHeader + offsets.layerEditable, jwcHeader + offsets.groupWriteLayer};
  tables_ = std::move(tables);
}

std::string LoadedDrawing::ContainerPath() const {
  return std::string(FieldText(header_.data() + jwc::kContainerPathOffset, jwc::kContainerPathLength));
}

std::vector<std::uint8_t> LoadedDrawing::PlainJwcBytes() const {
  std::vector<std::uint8_t> bytes(JwcHeader(), JwcHeader() + jwcHeaderLength_);
  bytes.insert(bytes.end(), EntityArea().begin(), EntityArea().end());
  return bytes;
}

std::string LoadedDrawing::GroupName(int group) const {
  if (!layout_.hasNames || EntityArea().empty() || group < 0 || group >= kGroupCount) return {};
  const std::uint8_t* field = EntityArea().data() + layout_.groupNames + jwc::kGroupNameSize * group;
  return std::string(FieldText(field, jwc::kGroupNameSize));
}

std::string LoadedDrawing::LayerName(int layerAddress) const {
  if (!layout_.hasNames || EntityArea().empty() || layerAddress < 0 || layerAddress >= kLayerCount) return {};
  const std::uint8_t* field = EntityArea().data() + layout_.layerNames + jwc::kLayerNameSize * layerAddress;
  return std::string(FieldText(field, jwc::kLayerNameSize));
}

std::span<const std::uint8_t> LoadedDrawing::GroupNameFields() const {
  return {EntityArea().data() + layout_.groupNames, jwc::kGroupNamesLength};
}

std::span<const std::uint8_t> LoadedDrawing::LayerNameFields() const {
  return {EntityArea().data() + layout_.layerNames, jwc::kLayerNamesLength};
}

std::string LoadedDrawing::TextString(std::int32_t i) const {
  if (i < 0 || i >= tables_->texts.size()) return {};
  return std::string(tables_->StringOf(tables_->texts[i]).value_or(std::string_view()));
}

}  // namespace tarvo
