#pragma once
// Background work on the program's one pool of threads. Its width leaves one
// of the pool's threads to other work, so that a view's pass posted while a
// folder's thumbnails are made waits for one of them at most, never for all.
#include "core/platform/WorkPool.h"
#include "core/tasks/TaskPool.h"

namespace tarvo {

class SharedWorkPool final : public WorkPool {
 public:
  explicit SharedWorkPool(TaskPool& pool) : pool_(pool) {}
  // The pool's threads but one, at least one.
  int Width() const override;
  void Start(std::function<void()> task) override;

 private:
  TaskPool& pool_;
};

}  // namespace tarvo
