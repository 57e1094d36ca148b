#include "core/model/BoxIndex.h"

#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

// About sixteen entities a cell of the finest level, and no more cells than
// that on a side, so that the cells cost a fraction of the entries.
constexpr double kEntitiesPerCell = 16;
constexpr std::int32_t kMostCellsOnASide = 4096;

// The cell of offset t (in cells) clamped into 0 .. cells - 1; also for t
// outside the int32 range or not a number.
std::int32_t ClampedCell(double t, std::int32_t cells) {
  if (!(t >= 0)) return 0;
  if (t >= cells - 1) return cells - 1;
  return static_cast<std::int32_t>(t);
}

// A side of the bounds as a positive, finite length: a flat side (every entity
// on one line) still maps onto cells.
double SideOf(double min, double max) {
  const double side = max - min;
  return std::isfinite(side) && side > 0 ? side : 1;
}

}  // namespace

void BoxIndex::LayOut(const EntityBox& bounds, std::int64_t count) {
  x0_ = bounds.xmin;
  y0_ = bounds.ymin;
  const double width = SideOf(bounds.xmin, bounds.xmax), height = SideOf(bounds.ymin, bounds.ymax);
  const double side = std::sqrt(static_cast<double>(count) / kEntitiesPerCell);
  std::int32_t cells = static_cast<std::int32_t>(std::clamp(side, 1.0, double{kMostCellsOnASide}));
  std::uint32_t first = 0;
  for (;;) {
    Level level;
    level.columns = level.rows = cells;
    level.cellWidth = width / cells;
    level.cellHeight = height / cells;
    level.firstCell = first;
    first += static_cast<std::uint32_t>(cells) * static_cast<std::uint32_t>(cells);
    levels_.push_back(level);
    if (cells == 1) break;
    cells = (cells + 1) / 2;
  }
  cellStart_.assign(first + 1, 0);
}

std::uint32_t BoxIndex::CellOf(const EntityBox& box) const {
  const double width = box.xmax - box.xmin, height = box.ymax - box.ymin;
  // The last level, one cell over the bounds, keeps what is larger than every cell.
  std::size_t k = 0;
  while (k + 1 < levels_.size() && (width > levels_[k].cellWidth || height > levels_[k].cellHeight)) ++k;
  const Level& level = levels_[k];
  const std::int32_t column = ClampedCell((box.xmin - x0_) / level.cellWidth, level.columns);
  const std::int32_t row = ClampedCell((box.ymin - y0_) / level.cellHeight, level.rows);
  return level.firstCell + static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(level.columns) +
         static_cast<std::uint32_t>(column);
}

void BoxIndex::Fill(const UninitializedVector<std::uint32_t>& cells, std::int64_t kept) {
  for (const std::uint32_t cell : cells) {
    if (cell != kNoCell) ++cellStart_[cell + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  entries_.resize(static_cast<std::size_t>(kept));
  // Entities enter in ascending number, so each cell keeps them ascending.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] != kNoCell) entries_[next[cells[i]]++] = static_cast<std::int32_t>(i);
  }
}

BoxIndex::CellBlock BoxIndex::BlockNear(const Level& level, const DrawingWindow& window) const {
  // An entity of the cell in column c starts in c and ends before c + 2: it
  // may meet the window from one column left of the window's first to its
  // last. A millionth of a cell more on each side absorbs the rounding of
  // the divisions (here and where the entity was placed).
  constexpr double kRounding = 1e-6;
  const double left = std::floor((window.xmin - x0_) / level.cellWidth - kRounding) - 1;
  const double right = std::floor((window.xmax - x0_) / level.cellWidth + kRounding);
  const double bottom = std::floor((window.ymin - y0_) / level.cellHeight - kRounding) - 1;
  const double top = std::floor((window.ymax - y0_) / level.cellHeight + kRounding);
  if (right < 0 || top < 0 || left >= level.columns || bottom >= level.rows) return {};
  return {ClampedCell(left, level.columns), ClampedCell(right, level.columns), ClampedCell(bottom, level.rows),
          ClampedCell(top, level.rows)};
}

std::int64_t BoxIndex::CountNear(const DrawingWindow& window) const {
  std::int64_t count = 0;
  for (const Level& level : levels_) {
    const CellBlock block = BlockNear(level, window);
    for (std::int32_t row = block.bottom; row <= block.top; ++row) {
      const std::uint32_t rowStart = level.firstCell + static_cast<std::uint32_t>(row * level.columns);
      count += cellStart_[rowStart + block.right + 1] - cellStart_[rowStart + block.left];
    }
  }
  return count;
}

void BoxIndex::Collect(const DrawingWindow& window, std::vector<std::int32_t>& out) const {
  for (const Level& level : levels_) {
    const CellBlock block = BlockNear(level, window);
    for (std::int32_t row = block.bottom; row <= block.top; ++row) {
      const std::uint32_t rowStart = level.firstCell + static_cast<std::uint32_t>(row * level.columns);
      out.insert(out.end(), entries_.begin() + cellStart_[rowStart + block.left],
                 entries_.begin() + cellStart_[rowStart + block.right + 1]);
    }
  }
}

std::size_t BoxIndex::MemoryBytes() const {
  return entries_.capacity() * sizeof(std::int32_t) + cellStart_.capacity() * sizeof(std::uint32_t) +
         levels_.capacity() * sizeof(Level);
}

}  // namespace tarvo
