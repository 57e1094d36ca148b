#pragma once
// A document's pages: an ordered list whose entry 0 is the base page once it
// is not empty, and the index of the page whose states are in effect. The
// list keeps that index inside itself: after a deletion it follows its page,
// or falls back to the base page when its page is gone, so that renaming,
// deleting and storing into the current page never touch a missing entry.
#include <span>
#include <string>
#include <vector>

#include "core/model/Page.h"

namespace tarvo {

class PageList {
 public:
  bool Empty() const { return pages_.empty(); }
  int Count() const { return static_cast<int>(pages_.size()); }
  const std::vector<Page>& Pages() const { return pages_; }
  // Null when index names no page.
  const Page* At(int index) const;
  Page* At(int index);

  int CurrentIndex() const { return current_; }
  // The page in effect; null while the list is empty.
  Page* Current() { return At(current_); }
  // False, nothing changed, when index names no page.
  bool SetCurrent(int index);

  void Append(Page page) { pages_.push_back(std::move(page)); }
  // Empties the list; the current index returns to 0.
  void Clear();
  // Removes the selected pages (in any order, duplicates allowed), never the
  // base page; indices outside the list are skipped.
  void DeleteSelected(std::span<const int> selected);
  // Appends, in selection order, a copy of each selected page named with the
  // suffix; the base page when nothing is selected.
  void CopySelected(std::span<const int> selected, const std::string& nameSuffix);

 private:
  std::vector<Page> pages_;
  int current_ = 0;
};

}  // namespace tarvo
