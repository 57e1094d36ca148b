#pragma once
// Threads that run tasks the interface thread hands over, so that it never
// does long work itself.
#include <functional>

namespace tarvo {

class WorkPool {
 public:
  virtual ~WorkPool() = default;
  // How many tasks run at once.
  virtual int Width() const = 0;
  // Runs task on one of the pool's threads, soon.
  virtual void Start(std::function<void()> task) = 0;
};

}  // namespace tarvo
