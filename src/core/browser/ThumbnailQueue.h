#pragma once
// The files of the shown folder whose thumbnails are still to be made, and
// the tasks on a work pool that make them: the files on the screen first,
// then the rest in the list's order. Showing another folder drops what is
// queued; a task already running finishes, and its result carries the
// generation it was asked in, so that the list can tell it is old.
//
// Each task makes one file and hands its place in the pool on to the next,
// and no more tasks than the pool's width are in it at once: work posted to
// the pool meanwhile waits for one thumbnail at most.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/platform/WorkPool.h"

namespace tarvo {

class ThumbnailQueue {
 public:
  // Runs on a pool thread for each file taken from the queue.
  using Job = std::function<void(const std::string& path, std::uint64_t generation)>;

  ThumbnailQueue(WorkPool& pool, Job job);
  // Drops the queue and waits for the jobs that run; tasks still queued in
  // the pool end without doing anything when they come up.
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
  // What the queue's tasks share with it; a task that comes up after the
  // queue has gone finds it closed.
  struct Shared {
    Shared(WorkPool& pool, Job job) : pool(pool), job(std::move(job)) {}
    WorkPool& pool;
    Job job;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::string> first, rest;
    std::unordered_set<std::string> waiting;
    std::uint64_t generation = 0;
    int inPool = 0;   // tasks handed to the pool that have not ended
    int making = 0;   // of those, the ones running a job now
    int posting = 0;  // threads handing tasks to the pool now
    bool closing = false;

    bool TakeNext(std::string& path, std::uint64_t& generation);
  };

  static void StartTasks(const std::shared_ptr<Shared>& shared, std::unique_lock<std::mutex>& lock);
  static void RunTask(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
};

}  // namespace tarvo
