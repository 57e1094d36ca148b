#pragma once
// A small pool of threads for background work: as many as the processor has
// cores, less one for the interface thread.
#include <QThreadPool>

#include "core/platform/WorkPool.h"

namespace tarvo {

class QtWorkPool final : public WorkPool {
 public:
  QtWorkPool();
  ~QtWorkPool() override;
  int Width() const override;
  void Start(std::function<void()> task) override;

 private:
  QThreadPool pool_;
};

}  // namespace tarvo
