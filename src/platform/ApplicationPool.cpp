#include "platform/ApplicationPool.h"

#include <QCoreApplication>

namespace tarvo {

TaskPool& ApplicationPool() {
  static const bool registered = [] {
    qAddPostRoutine([] { TaskPool::Shared().EndThreads(); });
    return true;
  }();
  (void)registered;
  return TaskPool::Shared();
}

}  // namespace tarvo
