#pragma once
// Where the entities of one table lie: a loose grid of several levels over the
// boxes of the entities, so that a pass of a small window visits the entities
// near it instead of the whole table. Each entity with a finite box is kept
// once, in the finest level whose cells are at least as large as its box, in
// the cell of its lower-left corner; its box then lies within that cell and
// the cells right and above it. A window thus asks each level for a block of
// cells, one run of entries per row.
//
// The index only narrows: what it returns is every entity whose box meets the
// window and some near it, so the pass still tests each one as before. It is
// built once with the drawing and never changed, so passes on any thread share
// it. Memory: four bytes an entity and about a third of a byte for the cells
// (four bytes an entity more while it is built).
#include <cstdint>
#include <new>
#include <vector>

#include "core/model/DrawingWindow.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

struct EntityBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

class BoxIndex {
 public:
  // An index of nothing.
  BoxIndex() = default;

  // Indexes entities 0 .. count - 1; boxOf(i, box) gives entity i's box and
  // returns false for an entity with no finite box (it is left out: no
  // window meets it). Throws std::bad_alloc without memory for the index.
  template <typename BoxOf>
  static BoxIndex Build(std::int32_t count, BoxOf boxOf);

  // Entries kept (entities with a finite box).
  std::int64_t size() const { return static_cast<std::int64_t>(entries_.size()); }
  // The count of entities it was built for: a table of another size is not
  // the one indexed.
  std::int32_t IndexedCount() const { return indexedCount_; }

  // How many entries Collect would append for window, without collecting.
  std::int64_t CountNear(const DrawingWindow& window) const;
  // Appends to out the entities that may meet window, each once, ordered by
  // cell (not by number). window must be finite with xmin <= xmax and
  // ymin <= ymax.
  void Collect(const DrawingWindow& window, std::vector<std::int32_t>& out) const;

  std::size_t MemoryBytes() const;

 private:
  struct Level {
    std::int32_t columns = 1, rows = 1;
    double cellWidth = 1, cellHeight = 1;
    std::uint32_t firstCell = 0;
  };
  struct CellBlock {
    std::int32_t left = 0, right = -1, bottom = 0, top = -1;
  };

  // Lays out the levels over the bounds of count entries.
  void LayOut(const EntityBox& bounds, std::int64_t count);
  // The cell that keeps an entity of box.
  std::uint32_t CellOf(const EntityBox& box) const;
  // The cells of level whose entities may meet window.
  CellBlock BlockNear(const Level& level, const DrawingWindow& window) const;
  // Counting sort of the kept entities by their cells (cells[i] is entity
  // i's, kNoCell for one left out).
  static constexpr std::uint32_t kNoCell = 0xFFFFFFFF;
  void Fill(const UninitializedVector<std::uint32_t>& cells, std::int64_t kept);

  std::int32_t indexedCount_ = 0;
  double x0_ = 0, y0_ = 0;
  std::vector<Level> levels_;
  std::vector<std::uint32_t> cellStart_;  // per cell its first entry; one more at the end
  UninitializedVector<std::int32_t> entries_;
};

template <typename BoxOf>
BoxIndex BoxIndex::Build(std::int32_t count, BoxOf boxOf) {
  BoxIndex index;
  index.indexedCount_ = count;
  EntityBox bounds{0, 0, -1, -1};
  std::int64_t kept = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    EntityBox box;
    if (!boxOf(i, box)) continue;
    if (kept++ == 0) {
      bounds = box;
      continue;
    }
    if (box.xmin < bounds.xmin) bounds.xmin = box.xmin;
    if (box.ymin < bounds.ymin) bounds.ymin = box.ymin;
    if (box.xmax > bounds.xmax) bounds.xmax = box.xmax;
    if (box.ymax > bounds.ymax) bounds.ymax = box.ymax;
  }
  if (kept == 0) return index;
  index.LayOut(bounds, kept);
  UninitializedVector<std::uint32_t> cells(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    EntityBox box;
    cells[static_cast<std::size_t>(i)] = boxOf(i, box) ? index.CellOf(box) : kNoCell;
  }
  index.Fill(cells, kept);
  return index;
}

}  // namespace tarvo
