#pragma once
// The rows of the organise-favourites dialog: moved up and down, deleted and
// renamed in memory until OK writes them back.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/FavouriteFolders.h"

namespace tarvo {

class FavouriteOrganiser {
 public:
  explicit FavouriteOrganiser(std::vector<FavouriteFolder> rows) : rows_(std::move(rows)) {}

  const std::vector<FavouriteFolder>& Rows() const { return rows_; }

  // Each returns the row selected afterwards; nothing changes on the first
  // row (up), the last row (down) or without a selection.
  std::optional<std::size_t> MoveUp(std::optional<std::size_t> selected);
  std::optional<std::size_t> MoveDown(std::optional<std::size_t> selected);
  // Removes the row without asking; the row that takes its place is selected.
  std::optional<std::size_t> Delete(std::optional<std::size_t> selected);
  // A new title; an empty one (a cancelled edit) changes nothing.
  void Rename(std::size_t row, const std::string& title);

 private:
  bool Movable(std::optional<std::size_t> selected) const {
    return selected && *selected < rows_.size() && !rows_[*selected].path.empty();
  }

  std::vector<FavouriteFolder> rows_;
};

}  // namespace tarvo
