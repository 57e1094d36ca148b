#include "core/tasks/Shares.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace tarvo {
namespace {

// What the caller and the helping tasks share. A helper that starts after
// the call has returned finds no share left and only drops its reference.
struct ShareState {
  std::function<void(int)> work;
  int count = 0;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
  std::exception_ptr failure;

  // Takes and runs shares until none is left.
  void TakeShares() {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (failure) return;
        ++running;
      }
      const int share = next.fetch_add(1);
      std::exception_ptr thrown;
      if (share < count) {
        try {
          work(share);
        } catch (...) {
          thrown = std::current_exception();
        }
      }
      std::lock_guard lock(mutex);
      --running;
      if (thrown && !failure) failure = thrown;
      if (running == 0) ended.notify_all();
      if (share >= count) return;
    }
  }
};

}  // namespace

void RunShares(TaskPool& pool, int count, const std::function<void(int share)>& work) {
  if (count <= 0) return;
  if (count == 1) {
    work(0);
    return;
  }
  auto state = std::make_shared<ShareState>();
  state->work = work;
  state->count = count;
  const int helpers = std::min(count - 1, pool.Threads());
  for (int i = 0; i < helpers; ++i) pool.Post([state] { state->TakeShares(); });
  state->TakeShares();
  std::unique_lock lock(state->mutex);
  // Every share has been taken by now (or a failure stops the rest); wait
  // for those still running on the pool's threads.
  state->ended.wait(lock, [&] { return state->running == 0; });
  if (state->failure) std::rethrow_exception(state->failure);
}

}  // namespace tarvo
