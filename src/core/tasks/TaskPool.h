#pragma once
// The threads that do the program's work beside its interface thread: the
// views' screen passes and the bands they draw on, the index of a drawing
// being read, the compression of PNG and PDF output. One pool, sized to the
// machine's cores, is made the first time it is asked for and serves them
// all, so that a grid of windows drawing at once shares the cores instead of
// each pass starting and joining threads of its own.
//
// A task runs on one of the pool's threads, in the order tasks were posted. A
// task may wait for work that runs on a thread already (a band another task
// draws), never for a task that may still be queued behind it: the pool has
// no more threads than cores, and they may all be waiting.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvo {

class TaskPool {
 public:
  // The pool of the process: one thread for each core the machine has.
  static TaskPool& Shared();

  // A pool of its own with that many threads (fewer when the system gives no
  // more; none at all when it gives none).
  explicit TaskPool(int threads);
  // Runs what is queued, then ends the threads.
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // The threads serving (none once EndThreads has run).
  int Threads() const;

  // Runs task on a thread of the pool; on the calling thread at once when the
  // pool has none. A task that throws ends the program, as a thread's would.
  void Post(std::function<void()> task);

  // Queues task for a thread of the pool; false, without running it, when
  // the pool has no thread to give (none, or its threads are ending): for a
  // task that must never run on the caller, such as one that waits for the
  // caller's own work.
  bool TryPost(std::function<void()>& task);

  // Returns once no task is queued or running: before the libraries the
  // tasks use go away at the end of the program.
  void WaitIdle();

  // Runs what is queued, then ends the threads, so that what they keep for
  // themselves (the libraries' per-thread caches) goes while those libraries
  // are still there; tasks posted after it run on the caller.
  void EndThreads();

 private:
  void Serve();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tarvo
