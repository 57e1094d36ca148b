#include "core/model/PageList.h"

#include <algorithm>
#include <functional>

namespace tarvo {

const Page* PageList::At(int index) const {
  return index >= 0 && index < Count() ? &pages_[static_cast<std::size_t>(index)] : nullptr;
}

Page* PageList::At(int index) {
  return index >= 0 && index < Count() ? &pages_[static_cast<std::size_t>(index)] : nullptr;
}

bool PageList::SetCurrent(int index) {
  if (At(index) == nullptr) return false;
  current_ = index;
  return true;
}

void PageList::Clear() {
  pages_.clear();
  current_ = 0;
}

void PageList::DeleteSelected(std::span<const int> selected) {
  std::vector<int> doomed;
  for (int index : selected) {
    if (index > 0 && index < Count()) doomed.push_back(index);
  }
  std::sort(doomed.begin(), doomed.end(), std::greater<>());
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  for (int index : doomed) {
    pages_.erase(pages_.begin() + index);
    if (index == current_) {
      current_ = 0;
    } else if (index < current_) {
      --current_;
    }
  }
}

void PageList::CopySelected(std::span<const int> selected, const std::string& nameSuffix) {
  static constexpr int kBasePage[] = {0};
  const std::span<const int> sources = selected.empty() ? std::span<const int>(kBasePage) : selected;
  // The copies are taken before any is appended, so a selection never reads
  // a page this call added.
  std::vector<Page> copies;
  for (int index : sources) {
    if (const Page* page = At(index)) {
      copies.push_back(*page);
      copies.back().name += nameSuffix;
    }
  }
  for (Page& copy : copies) pages_.push_back(std::move(copy));
}

}  // namespace tarvo
