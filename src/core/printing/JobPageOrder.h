#pragma once
// The printed pages of a job in the order they reach its output: first to
// last, once per copy (collated: the whole series per copy, else each page
// its copies in a row).
namespace tarvo {

class JobPageOrder {
 public:
  // first and last count from 1; last below first gives no pages.
  JobPageOrder(int first, int last, int copies, bool collate);
  long long Count() const { return static_cast<long long>(pages_) * copies_; }
  // The printed page (from 1) that goes out at index (from 0) of Count().
  int PageAt(long long index) const;

 private:
  int first_, pages_, copies_;
  bool collate_;
};

}  // namespace tarvo
