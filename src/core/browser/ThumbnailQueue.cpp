#include "core/browser/ThumbnailQueue.h"

#include <algorithm>

namespace tarvo {

ThumbnailQueue::ThumbnailQueue(WorkPool& pool, Job job) : pool_(pool), job_(std::move(job)) {}

ThumbnailQueue::~ThumbnailQueue() {
  std::unique_lock lock(mutex_);
  closing_ = true;
  first_.clear();
  rest_.clear();
  waiting_.clear();
  idle_.wait(lock, [this] { return running_ == 0; });
}

std::uint64_t ThumbnailQueue::Restart(std::vector<std::string> paths) {
  std::unique_lock lock(mutex_);
  ++generation_;
  first_.clear();
  waiting_ = {paths.begin(), paths.end()};
  rest_.assign(std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
  StartTasks(lock);
  return generation_;
}

void ThumbnailQueue::ShowFirst(const std::vector<std::string>& paths) {
  std::unique_lock lock(mutex_);
  first_.clear();
  for (const std::string& path : paths) {
    if (waiting_.count(path) != 0) first_.push_back(path);
  }
  StartTasks(lock);
}

void ThumbnailQueue::Requeue(const std::string& path) {
  std::unique_lock lock(mutex_);
  if (waiting_.insert(path).second) rest_.push_back(path);
  first_.push_front(path);
  StartTasks(lock);
}

std::uint64_t ThumbnailQueue::Generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

std::size_t ThumbnailQueue::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

void ThumbnailQueue::StartTasks(std::unique_lock<std::mutex>& lock) {
  const int wanted = static_cast<int>(std::min<std::size_t>(waiting_.size(), std::max(pool_.Width(), 1)));
  const int more = wanted - running_;
  if (more <= 0 || closing_) return;
  running_ += more;
  // The pool may run a task at once on this thread (a test's pool does).
  lock.unlock();
  for (int i = 0; i < more; ++i) pool_.Start([this] { RunTask(); });
  lock.lock();
}

bool ThumbnailQueue::TakeNext(std::string& path, std::uint64_t& generation) {
  for (std::deque<std::string>* queue : {&first_, &rest_}) {
    while (!queue->empty()) {
      std::string next = std::move(queue->front());
      queue->pop_front();
      // A file shown first is also among the rest: whichever comes up first takes it.
      if (waiting_.erase(next) == 0) continue;
      path = std::move(next);
      generation = generation_;
      return true;
    }
  }
  return false;
}

void ThumbnailQueue::RunTask() {
  std::unique_lock lock(mutex_);
  std::string path;
  std::uint64_t generation = 0;
  while (!closing_ && TakeNext(path, generation)) {
    lock.unlock();
    job_(path, generation);
    lock.lock();
  }
  --running_;
  if (running_ == 0) idle_.notify_all();
}

}  // namespace tarvo
