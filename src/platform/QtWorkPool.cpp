#include "platform/QtWorkPool.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QThread>
#include <algorithm>

namespace tarvo {
namespace {

// Added to a pool thread's nice value: a share of the processor well below
// the interface thread's while both want it, all of it while it is idle.
constexpr int kNicer = 5;

}  // namespace

QtWorkPool::QtWorkPool() { pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }

QtWorkPool::~QtWorkPool() { pool_.waitForDone(); }

int QtWorkPool::Width() const { return pool_.maxThreadCount(); }

void QtWorkPool::Start(std::function<void()> task) {
  pool_.start([task = std::move(task)] {
    // Background work yields to the interface thread, which must never stall
    // behind it: each of the pool's threads runs a little nicer, once.
    const auto thread = static_cast<id_t>(::gettid());
    thread_local const bool niced =
        ::setpriority(PRIO_PROCESS, thread, ::getpriority(PRIO_PROCESS, thread) + kNicer) == 0;
    (void)niced;
    task();
  });
}

}  // namespace tarvo
