#include "core/browser/ThumbnailQueue.h"

#include <algorithm>

namespace tarvo {

ThumbnailQueue::ThumbnailQueue(WorkPool& pool, Job job) : shared_(std::make_shared<Shared>(pool, std::move(job))) {}

ThumbnailQueue::~ThumbnailQueue() {
  std::unique_lock lock(shared_->mutex);
  shared_->closing = true;
  shared_->first.clear();
  shared_->rest.clear();
  shared_->waiting.clear();
  shared_->idle.wait(lock, [this] { return shared_->making == 0 && shared_->posting == 0; });
}

std::uint64_t ThumbnailQueue::Restart(std::vector<std::string> paths) {
  std::unique_lock lock(shared_->mutex);
  ++shared_->generation;
  shared_->first.clear();
  shared_->waiting = {paths.begin(), paths.end()};
  shared_->rest.assign(std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
  StartTasks(shared_, lock);
  return shared_->generation;
}

void ThumbnailQueue::ShowFirst(const std::vector<std::string>& paths) {
  std::unique_lock lock(shared_->mutex);
  shared_->first.clear();
  for (const std::string& path : paths) {
    if (shared_->waiting.count(path) != 0) shared_->first.push_back(path);
  }
  StartTasks(shared_, lock);
}

void ThumbnailQueue::Requeue(const std::string& path) {
  std::unique_lock lock(shared_->mutex);
  if (shared_->waiting.insert(path).second) shared_->rest.push_back(path);
  shared_->first.push_front(path);
  StartTasks(shared_, lock);
}

std::uint64_t ThumbnailQueue::Generation() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->generation;
}

std::size_t ThumbnailQueue::Waiting() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->waiting.size();
}

void ThumbnailQueue::StartTasks(const std::shared_ptr<Shared>& shared, std::unique_lock<std::mutex>& lock) {
  if (shared->closing) return;  // the pool may have gone with the queue
  const int wanted = static_cast<int>(std::min<std::size_t>(shared->waiting.size(), std::max(shared->pool.Width(), 1)));
  const int more = wanted - shared->inPool;
  if (more <= 0) return;
  shared->inPool += more;
  ++shared->posting;
  // The pool may run a task at once on this thread (a test's pool does).
  lock.unlock();
  for (int i = 0; i < more; ++i) shared->pool.Start([shared] { RunTask(shared); });
  lock.lock();
  --shared->posting;
  shared->idle.notify_all();
}

bool ThumbnailQueue::Shared::TakeNext(std::string& path, std::uint64_t& generationTaken) {
  for (std::deque<std::string>* queue : {&first, &rest}) {
    while (!queue->empty()) {
      std::string next = std::move(queue->front());
      queue->pop_front();
      // A file shown first is also among the rest: whichever comes up first takes it.
      if (waiting.erase(next) == 0) continue;
      path = std::move(next);
      generationTaken = generation;
      return true;
    }
  }
  return false;
}

void ThumbnailQueue::RunTask(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  std::string path;
  std::uint64_t generation = 0;
  if (!shared->closing && shared->TakeNext(path, generation)) {
    ++shared->making;
    lock.unlock();
    shared->job(path, generation);
    lock.lock();
    --shared->making;
    shared->idle.notify_all();
  }
  --shared->inPool;
  // The next file goes to the back of the pool's queue, behind what was
  // posted while this one was made.
  StartTasks(shared, lock);
}

}  // namespace tarvo
