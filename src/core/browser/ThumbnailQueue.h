#pragma once
// The files of the shown folder whose thumbnails are still to be made, and
// the tasks on a work pool that make them: the files on the screen first,
// then the rest in the list's order. Showing another folder drops what is
// queued; a task already running finishes, and its result carries the
// generation it was asked in, so that the list can tell it is old.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/platform/WorkPool.h"

namespace tarvo {

class ThumbnailQueue {
 public:
  // Runs on a pool thread for each file taken from the queue.
  using Job = std::function<void(const std::string& path, std::uint64_t generation)>;

  ThumbnailQueue(WorkPool& pool, Job job);
  // Drops the queue and waits for the tasks that run.
  ~ThumbnailQueue();
  ThumbnailQueue(const ThumbnailQueue&) = delete;
  ThumbnailQueue& operator=(const ThumbnailQueue&) = delete;

  // A new folder's files, in the list's order, replace whatever was queued;
  // the generation they are made in.
  std::uint64_t Restart(std::vector<std::string> paths);
  // The files now on the screen go before the others still queued.
  void ShowFirst(const std::vector<std::string>& paths);
  // The file is made again (it changed), on the screen first.
  void Requeue(const std::string& path);
  std::uint64_t Generation() const;
  std::size_t Waiting() const;

 private:
  void StartTasks(std::unique_lock<std::mutex>& lock);
  void RunTask();
  bool TakeNext(std::string& path, std::uint64_t& generation);

  WorkPool& pool_;
  Job job_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::string> first_, rest_;
  std::unordered_set<std::string> waiting_;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  bool closing_ = false;
};

}  // namespace tarvo
