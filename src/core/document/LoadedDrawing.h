#pragma once
// What the reads of a document have loaded: the kind of the last file, its
// headers exactly as read, the tables over its entity area (shared with the
// passes drawing them), the paper values and group scales worked out from the
// header, the drawing's title and its group and layer names, and the five
// layer state arrays. A read that fails keeps the tables, values and arrays of
// the read before; only the kind, the headers and the title follow it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/document/DerivedValues.h"
#include "core/document/JwcFormat.h"
#include "core/document/JwcReader.h"
#include "core/document/LayerStates.h"
#include "core/model/DrawingTables.h"
#include "core/model/DrawingWindow.h"
#include "core/model/LayerCounts.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

class LoadedDrawing {
 public:
  // Empty tables and the paper values of a first run (A3, 518 units long).
  LoadedDrawing();
  // The layer state arrays point into the drawing itself.
  LoadedDrawing(const LoadedDrawing&) = delete;
  LoadedDrawing& operator=(const LoadedDrawing&) = delete;

  // Takes what a read found. An unreadable source leaves the kind unreadable
  // and no title; otherwise the kind, the headers and the title are the
  // read's, and a complete read also replaces the tables (taking its entity
  // area), the paper values, the scales, the layer state arrays and the frame.
  void Adopt(JwcReadResult& read);
  // A container whose drawing stream could not be read at all.
  void MarkUnreadable() { fileKind_ = jwc::kKindUnreadable; }

  // The tables of the last complete read (empty ones before it).
  const DrawingTables& Tables() const { return *tables_; }
  const std::shared_ptr<const DrawingTables>& SharedTables() const { return tables_; }
  const ByteBuffer& EntityArea() const { return *tables_->entityArea; }
  const DrawingWindow& FrameRect() const { return tables_->frameRect; }

  std::int32_t FileKind() const { return fileKind_; }
  bool IsContainer() const { return isContainer_; }
  bool IsSymbol() const { return isSymbol_; }
  // False after a complete read of a container that stored a longer display
  // state than this program knows (a newer version wrote it), until the next
  // complete read of a container; true before any.
  bool IsStateComplete() const { return stateComplete_; }

  const std::uint8_t* JwcHeader() const { return header_.data() + jwc::kContainerHeaderLength; }
  std::size_t JwcHeaderLength() const { return jwcHeaderLength_; }
  // The path a container's header stores (Shift-JIS, without padding).
  std::string ContainerPath() const;
  // The JWC header and entity area as one plain drawing file.
  std::vector<std::uint8_t> PlainJwcBytes() const;

  std::int32_t PaperCode() const { return paper_.paperCode; }
  std::int32_t PaperUnitsLong() const { return paper_.paperUnitsLong; }
  std::int32_t PaperUnitsShort() const { return paper_.paperUnitsShort; }
  double UnitsPerMm() const { return paper_.unitsPerMm; }
  double TenthMmPerUnit() const { return paper_.tenthMmPerUnit; }
  const std::array<double, kGroupCount>& GroupScale() const { return groupScale_; }

  // The title of the header, trimmed (Shift-JIS).
  const std::string& DrawingTitle() const { return drawingTitle_; }
  // Names as Shift-JIS bytes without padding; empty for a symbol.
  std::string GroupName(int group) const;
  std::string LayerName(int layerAddress) const;
  // All group and layer name fields as stored in a drawing's entity area.
  std::span<const std::uint8_t> GroupNameFields() const;
  std::span<const std::uint8_t> LayerNameFields() const;
  // The Shift-JIS string of text record i; empty when its address lies outside the pool.
  std::string TextString(std::int32_t i) const;

  // For a drawing, ranges of its header (so that writing the header writes
  // them); for a symbol, arrays of its own with every layer visible and editable.
  const LayerStateArrays& LayerStates() const { return layers_; }

 private:
  void AdoptSymbol(JwcReadResult& read);
  void AdoptDrawing(JwcReadResult& read);
  // New tables over the read's entity area, carrying over what a symbol
  // does not set.
  std::shared_ptr<DrawingTables> TablesOver(JwcReadResult& read);
  void PointLayerStatesAtSymbolArrays();

  std::shared_ptr<const DrawingTables> tables_;
  std::array<std::uint8_t, jwc::kHeaderBufferLength> header_{};
  std::size_t jwcHeaderLength_ = 0;
  EntityLayout layout_;
  PaperValues paper_;
  std::array<double, kGroupCount> groupScale_{};
  std::int32_t fileKind_ = 0;
  bool isContainer_ = false;
  bool isSymbol_ = false;
  bool stateComplete_ = true;
  std::string drawingTitle_;
  LayerStateArrays layers_;
  // A symbol's own layer states (a drawing keeps them in its header).
  std::array<std::uint8_t, kGroupCount> symbolGroupVisible_{}, symbolGroupEditable_{}, symbolGroupWriteLayer_{};
  std::array<std::uint8_t, kLayerCount> symbolLayerVisible_{}, symbolLayerEditable_{};
};

}  // namespace tarvo
