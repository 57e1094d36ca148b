// The pool of worker threads and the shares a caller runs on it.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/tasks/Shares.h"
#include "core/tasks/TaskPool.h"

namespace tarvo {
namespace {

// Holds the threads that wait on it until it is opened.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return open_; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST(TaskPool, RunsEveryPostedTaskAndWaitsUntilTheyHaveRun) {
  for (const int threads : {0, 1, 4}) {
    TaskPool pool(threads);
    std::atomic<int> ran{0};
    for (int i = 0; i < 200; ++i) pool.Post([&] { ++ran; });
    pool.WaitIdle();
    EXPECT_EQ(ran.load(), 200) << threads << " threads";
  }
}

TEST(TaskPool, RunsWhatIsStillQueuedBeforeItGoes) {
  std::atomic<int> ran{0};
  Gate gate;
  {
    TaskPool pool(1);
    pool.Post([&] { gate.Wait(); });
    for (int i = 0; i < 10; ++i) pool.Post([&] { ++ran; });
    gate.Open();
  }
  EXPECT_EQ(ran.load(), 10);
}

TEST(TaskPool, AfterItsThreadsEndedTasksRunOnTheCaller) {
  TaskPool pool(2);
  std::atomic<int> ran{0};
  for (int i = 0; i < 20; ++i) pool.Post([&] { ++ran; });
  pool.EndThreads();
  EXPECT_EQ(ran, 20) << "what was queued ran first";
  EXPECT_EQ(pool.Threads(), 0);
  std::thread::id ranOn;
  pool.Post([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // A task that must not run on the caller (a band waiting for the caller's
  // drawing calls) is refused instead, and left for the caller to take.
  bool refusedRan = false;
  std::function<void()> refused = [&] { refusedRan = true; };
  EXPECT_FALSE(pool.TryPost(refused));
  EXPECT_FALSE(refusedRan);
  ASSERT_TRUE(refused);
}

TEST(TaskPool, TheSharedPoolHasAThreadForEachCore) {
  EXPECT_EQ(&TaskPool::Shared(), &TaskPool::Shared());
  EXPECT_EQ(TaskPool::Shared().Threads(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(Shares, RunEachShareOnceWhateverThePool) {
  for (const int threads : {0, 1, 3, 8}) {
    TaskPool pool(threads);
    for (const int count : {0, 1, 2, 7, 100}) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      RunShares(pool, count, [&](int share) { ++runs[static_cast<std::size_t>(share)]; });
      for (int i = 0; i < count; ++i)
        EXPECT_EQ(runs[i].load(), 1) << threads << " threads, share " << i << " of " << count;
    }
  }
}

// Every thread of the pool waits for something that comes only after the
// shares: the caller runs them all rather than waiting for a free thread.
TEST(Shares, RunOnTheCallerWhenEveryThreadOfThePoolIsBusy) {
  Gate gate;  // outlives the pool, whose threads wait on it until they end
  TaskPool pool(2);
  pool.Post([&] { gate.Wait(); });
  pool.Post([&] { gate.Wait(); });
  std::vector<std::thread::id> ranOn;
  std::mutex mutex;
  RunShares(pool, 5, [&](int) {
    std::lock_guard lock(mutex);
    ranOn.push_back(std::this_thread::get_id());
  });
  gate.Open();
  ASSERT_EQ(ranOn.size(), 5u);
  for (const std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(Shares, HandOnTheFirstFailure) {
  TaskPool pool(3);
  std::atomic<int> ran{0};
  EXPECT_THROW(RunShares(pool, 50,
                         [&](int share) {
                           ++ran;
                           if (share == 0) throw std::runtime_error("share 0");
                         }),
               std::runtime_error);
  pool.WaitIdle();
  EXPECT_GE(ran.load(), 1);
  EXPECT_LE(ran.load(), 50);
}

}  // namespace
}  // namespace tarvo
