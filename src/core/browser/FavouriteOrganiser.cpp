#include "core/browser/FavouriteOrganiser.h"

#include <utility>

namespace tarvo {

std::optional<std::size_t> FavouriteOrganiser::MoveUp(std::optional<std::size_t> selected) {
  if (!Movable(selected) || *selected == 0) return selected;
  std::swap(rows_[*selected], rows_[*selected - 1]);
  return *selected - 1;
}

std::optional<std::size_t> FavouriteOrganiser::MoveDown(std::optional<std::size_t> selected) {
  if (!Movable(selected) || *selected + 1 >= rows_.size()) return selected;
  std::swap(rows_[*selected], rows_[*selected + 1]);
  return *selected + 1;
}

std::optional<std::size_t> FavouriteOrganiser::Delete(std::optional<std::size_t> selected) {
  if (!selected || *selected >= rows_.size()) return std::nullopt;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*selected));
  if (*selected < rows_.size()) return selected;
  return std::nullopt;
}

void FavouriteOrganiser::Rename(std::size_t row, const std::string& title) {
  if (row < rows_.size() && !title.empty()) rows_[row].title = title;
}

}  // namespace tarvo
