#include "core/tasks/TaskPool.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace tarvo {

TaskPool& TaskPool::Shared() {
  static TaskPool pool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  return pool;
}

TaskPool::TaskPool(int threads) {
  threads_.reserve(static_cast<std::size_t>(std::max(0, threads)));
  for (int i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // a limit on processes or memory: the pool works with the threads it has
    } catch (const std::bad_alloc&) {
      break;
    }
  }
}

TaskPool::~TaskPool() { EndThreads(); }

void TaskPool::EndThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

int TaskPool::Threads() const {
  std::lock_guard lock(mutex_);
  return stopping_ ? 0 : static_cast<int>(threads_.size());
}

void TaskPool::Post(std::function<void()> task) {
  if (!TryPost(task)) task();  // no thread to serve it
}

bool TaskPool::TryPost(std::function<void()>& task) {
  std::unique_lock lock(mutex_);
  if (stopping_ || threads_.empty()) return false;
  queue_.push_back(std::move(task));
  lock.unlock();
  wake_.notify_one();
  return true;
}

void TaskPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

void TaskPool::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything queued has run
    std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    task();
    task = nullptr;  // what the task held goes on this thread, before it counts as done
    lock.lock();
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace tarvo
