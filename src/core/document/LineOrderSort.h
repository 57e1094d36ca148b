#pragma once
// Sorts the drawing order of the lines longest first (by Manhattan length), a
// bounded number of comparisons at a time, so that the view's timer can run
// it while the drawing is already shown in the partly sorted order.
#include <cstdint>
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

  const UninitializedVector<std::int32_t>& Order() const { return order_; }
  // The order is still 0 .. count-1: no step has moved a line yet.
  bool IsFileOrder() const { return isFileOrder_; }

 private:
  void Begin(const LineTable& lines);
  int Continue();

  UninitializedVector<std::int32_t> order_;
  UninitializedVector<float> keys_;
  int state_ = kIdle;
  bool isFileOrder_ = true;
  std::int64_t gap_ = 1, i_ = 0, j_ = 0;
};

}  // namespace tarvo
