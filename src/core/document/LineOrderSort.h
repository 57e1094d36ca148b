#pragma once
// Sorts the drawing order of the lines longest first (by Manhattan length), a
// bounded number of comparisons at a time, so that the view's timer can run
// it while the drawing is already shown in the partly sorted order.
//
// The order is shared with the passes that draw from it: a pass holds the
// array as it was when the pass began, without a copy. The sort writes in place
// while no pass holds the array; when one does, the sort's next swap moves to a
// copy of its own first, so the array a pass holds never changes under it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/JwRecords.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

class LineOrderSort {
 public:
  enum State : int { kIdle = 0, kArmed = 1, kWaiting = 2, kSorting = 3 };
  static constexpr int kComparisonsPerStep = 5000;

  // Allocates the order (0 .. count-1); false when memory for it cannot be
  // had (the order is then empty). The keys are made when sorting starts.
  bool Reset(std::int32_t lineCount);
  void Release();

  // One bounded step. command -1 continues; any other value becomes the state
  // first (1 arms a new sort). isLoaded gates the start of the sort.
  int Step(int command, bool isLoaded, const LineTable& lines);

  const UninitializedVector<std::int32_t>& Order() const;
  // The order as it stands now, for a pass to hold; null after Release or a
  // failed Reset.
  std::shared_ptr<const UninitializedVector<std::int32_t>> SharedOrder() const { return order_; }
  // The order is still 0 .. count-1: no step has moved a line yet.
  bool IsFileOrder() const { return isFileOrder_; }

 private:
  void Begin(const LineTable& lines);
  int Continue();
  bool MakeOrderWritable();

  std::shared_ptr<UninitializedVector<std::int32_t>> order_;
  UninitializedVector<float> keys_;
  int state_ = kIdle;
  bool isFileOrder_ = true;
  std::int64_t gap_ = 1, i_ = 0, j_ = 0;
};

}  // namespace tarvo
