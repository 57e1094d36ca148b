/*
 * Checks the queue that has thumbnails made on a work pool, and the list settings that go with it.
 * Restart gives the queue a folder's files under a new generation, ShowFirst moves those on the
 * screen to the front, and Requeue asks for one file again. The queue puts no more tasks into the
 * pool than its width, and a task takes its file only when it runs, so a late change of order
 * still counts. The first tests run the tasks by hand to fix the order; later ones use real
 * threads for the limits and for the queue's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "core/browser/FileListView.h"
#include "core/browser/ThumbnailQueue.h"
#include "core/platform/SharedWorkPool.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

// A pool whose tasks wait until the test runs them, one after another.
struct HeldPool : WorkPool {
  int Width() const override { return width; }
  void Start(std::function<void()> task) override { tasks.push_back(std::move(task)); }
  void RunAll() {
    while (!tasks.empty()) {
      // The task is moved out and erased before it runs, because it may start another one, and
      // that would grow the vector under it.
      auto task = std::move(tasks.front());
      tasks.erase(tasks.begin());
      task();
    }
  }
  int width = 2;
  std::vector<std::function<void()>> tasks;
};

// One call of the queue's job, compared as a whole, so that the order and the generation are
// checked together.
struct Made {
  std::string path;
  std::uint64_t generation;
  bool operator==(const Made&) const = default;
};

class ThumbnailQueueTest : public ::testing::Test {
 protected:
  // The pool and the list come before the queue, so they are still there while the queue is
  // destroyed.
  HeldPool pool;
  std::vector<Made> made;
  ThumbnailQueue queue{pool, [this](const std::string& path, std::uint64_t generation) {
                         made.push_back({path, generation});
                       }};
};

TEST_F(ThumbnailQueueTest, TheFilesOnTheScreenComeFirstThenTheRestInOrder) {
  queue.Restart({"a", "b", "c", "d", "e", "f"});
  EXPECT_EQ(pool.tasks.size(), 2u) << "no more tasks than the pool runs at once";
  queue.ShowFirst({"e", "d"});
  pool.RunAll();
  // The two tasks were started before ShowFirst, yet the first file made is "e": the choice falls
  // when a task runs. The rest follow in the list's order without "d" and "e", which are not made
  // twice.
  EXPECT_EQ(made, (std::vector<Made>{{"e", 1}, {"d", 1}, {"a", 1}, {"b", 1}, {"c", 1}, {"f", 1}}));
  EXPECT_EQ(queue.Waiting(), 0u);
}

TEST_F(ThumbnailQueueTest, ScrollingReplacesWhatComesFirst) {
  queue.Restart({"a", "b", "c", "d", "e", "f"});
  queue.ShowFirst({"c", "d"});
  queue.ShowFirst({"f"});  // scrolled on before any was made
  pool.RunAll();
  EXPECT_EQ(made.front(), (Made{"f", 1}));
  EXPECT_EQ(made[1], (Made{"a", 1})) << "what left the screen waits its turn in the list's order";
  EXPECT_EQ(made.size(), 6u);
}

TEST_F(ThumbnailQueueTest, AnotherFolderDropsWhatIsQueued) {
  const std::uint64_t first = queue.Restart({"/one/a", "/one/b", "/one/c"});
  queue.ShowFirst({"/one/c"});
  const std::uint64_t second = queue.Restart({"/two/x", "/two/y"});
  EXPECT_GT(second, first);
  EXPECT_EQ(queue.Generation(), second);
  pool.RunAll();
  // The tasks started for the first folder are still in the pool when the second one comes. They
  // make files of the new folder only, under its generation.
  EXPECT_EQ(made, (std::vector<Made>{{"/two/x", second}, {"/two/y", second}}));
}

TEST_F(ThumbnailQueueTest, ARunningJobFinishesWithItsOwnGenerationAndTheRestAreDropped) {
  pool.width = 1;
  // The job refers to the queue it belongs to. That holds because no job runs before Restart, when
  // the queue is fully built.
  ThumbnailQueue changing(pool, [&](const std::string& path, std::uint64_t generation) {
    made.push_back({path, generation});
    // The user opens another folder while the first file is drawn.
    if (path == "/one/a") changing.Restart({"/two/x"});
  });
  changing.Restart({"/one/a", "/one/b"});
  pool.RunAll();
  // "/one/a" keeps generation 1 although the queue moved on to 2 while it was made, so its
  // receiver can tell that it is late. "/one/b" was still waiting and is gone.
  EXPECT_EQ(made, (std::vector<Made>{{"/one/a", 1}, {"/two/x", 2}}));
}

TEST_F(ThumbnailQueueTest, AChangedFileIsMadeAgainFirst) {
  queue.Restart({"a", "b"});
  pool.RunAll();
  queue.Requeue("a");
  pool.RunAll();
  // The file had been made already and is made once more, in the same generation: a changed file
  // does not restart the folder.
  EXPECT_EQ(made.back(), (Made{"a", 1}));
  EXPECT_EQ(made.size(), 3u);
}

TEST(ThumbnailQueueThreads, EveryFileIsMadeOnceOnRealThreadsAndTheQueueWaitsForThem) {
  struct ThreadPool : WorkPool {
    int Width() const override { return 4; }
    // Called by the tasks too, which hand their place on to the next file.
    void Start(std::function<void()> task) override {
      std::lock_guard lock(mutex);
      threads.emplace_back(std::move(task));
    }
    // Declared before the threads, so that it outlives them: the threads are joined first, and
    // until then a task may still call Start.
    std::mutex mutex;
    std::vector<std::jthread> threads;
  } pool;
  std::atomic<int> made{0};
  std::vector<std::string> paths;
  for (int i = 0; i < 200; ++i) paths.push_back("/f/" + std::to_string(i));
  {
    ThumbnailQueue queue(pool, [&](const std::string&, std::uint64_t) { ++made; });
    queue.Restart(paths);
    while (queue.Waiting() > 0) std::this_thread::yield();
  }
  // The queue is gone: every task it started has ended.
  EXPECT_EQ(made.load(), 200);
}

std::vector<std::string> Folder(int files) {
  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) paths.push_back("/f/" + std::to_string(i));
  return paths;
}

// Counts the queue's tasks waiting in the pool and its jobs being made, and
// keeps the most there were of both at once.
struct CountingPool : WorkPool {
  explicit CountingPool(WorkPool& inner) : inner(inner) {}
  int Width() const override { return inner.Width(); }
  // Counted before the task is handed on; otherwise a quick thread could count it down before it
  // was counted up.
  void Start(std::function<void()> task) override {
    Change(queued, 1);
    inner.Start([this, task = std::move(task)] {
      Change(queued, -1);
      task();
    });
  }
  // One lock covers both counts, so their sum is taken at a single moment and the peak is a real
  // one.
  void Change(int& count, int by) {
    std::lock_guard lock(mutex);
    count += by;
    most = std::max(most, queued + making);
  }
  WorkPool& inner;
  std::mutex mutex;
  int queued = 0, making = 0, most = 0;
};

TEST(ThumbnailQueueOnTheSharedPool, NeverHoldsMoreThanWidthTasksInThePool) {
  TaskPool threads(4);
  SharedWorkPool shared(threads);
  CountingPool pool(shared);
  std::atomic<int> made{0};
  {
    ThumbnailQueue queue(pool, [&](const std::string&, std::uint64_t) {
      pool.Change(pool.making, 1);
      ++made;
      pool.Change(pool.making, -1);
    });
    const std::vector<std::string> paths = Folder(500);
    queue.Restart(paths);
    // Reorders and requeues while the threads are at work. A file requeued after it was made is
    // made a second time, so the total is only known to be at least 500. The highest index is 49 *
    // 7 = 343, within the folder.
    for (int i = 0; i < 50; ++i) {
      queue.ShowFirst({paths[static_cast<std::size_t>(i * 7)]});
      queue.Requeue(paths[static_cast<std::size_t>(i)]);
    }
    while (queue.Waiting() > 0) std::this_thread::yield();
  }
  // Wrapped tasks still in the pool point to the counting pool, which is destroyed before the
  // threads are, so they have to run out first. After that the peak can be read without the lock.
  threads.WaitIdle();
  EXPECT_EQ(shared.Width(), 3) << "one thread is left to the views' passes";
  EXPECT_LE(pool.most, 3);
  // Shows that the counting took place at all; a peak of 0 would pass the limit above as well.
  EXPECT_GE(pool.most, 1);
  EXPECT_GE(made.load(), 500);
}

// A pass posted while the thumbnails of a big folder are made waits for the
// one being made, not for the folder: with one thread, the next thumbnail
// goes behind the pass.
TEST(ThumbnailQueueOnTheSharedPool, APassPostedMeanwhileWaitsForOneThumbnailOnly) {
  TaskPool one(1);
  SharedWorkPool pool(one);
  std::mutex mutex;
  std::condition_variable posted;
  bool passPosted = false;
  std::atomic<int> made{0};
  ThumbnailQueue queue(pool, [&](const std::string& path, std::uint64_t) {
    // The first file holds the only thread until the pass is in the pool. Without this, any number
    // of thumbnails might be made before the pass is posted.
    if (path == "/f/0") {
      std::unique_lock lock(mutex);
      // The condition is tested before waiting too, so it does not matter if the pass was posted
      // before this job began.
      posted.wait(lock, [&] { return passPosted; });
    }
    ++made;
  });
  queue.Restart(Folder(1000));
  std::promise<int> madeAtPass;
  // Posted after Restart, so the queue's first task is ahead of it. The count must be 1: "/f/0" is
  // made, and the task for the next file has gone behind the pass.
  one.Post([&] { madeAtPass.set_value(made.load()); });
  {
    std::lock_guard lock(mutex);
    passPosted = true;
  }
  posted.notify_all();
  EXPECT_EQ(madeAtPass.get_future().get(), 1);
  // Drops the files still waiting, so the test does not make the rest of the thousand.
  queue.Restart({});
}

// The pool's only thread is busy elsewhere: the queue goes without waiting
// for its tasks still queued, and they make nothing when they come up.
TEST(ThumbnailQueueOnTheSharedPool, GoesAtOnceWhileItsTasksAreStillQueued) {
  TaskPool one(1);
  SharedWorkPool pool(one);
  std::mutex gate;
  // Locked before the task is posted, so the pool's thread is sure to stop there and the queue's
  // tasks stay behind it.
  gate.lock();
  one.Post([&] { std::lock_guard held(gate); });
  std::atomic<int> made{0};
  {
    ThumbnailQueue queue(pool, [&](const std::string&, std::uint64_t) { ++made; });
    // The queue is destroyed at the end of this block with the gate still shut. If it waited for
    // its queued tasks, the test would hang here.
    queue.Restart(Folder(10));
  }
  gate.unlock();
  // Now the queued tasks run after their queue is gone; they must find that out without touching
  // it and make nothing.
  one.WaitIdle();
  EXPECT_EQ(made.load(), 0);
}

TEST(FileListView, KeptInTheSettingsAndReadBackWithinRange) {
  fixtures::MemorySettingsStore settings;
  EXPECT_EQ(FileListView::Read(settings).mode, FileListViewMode::Details);
  EXPECT_EQ(FileListView::Read(settings).thumbnailPixels, 128);
  FileListView{FileListViewMode::Thumbnails, 200}.Write(settings);
  EXPECT_EQ(FileListView::Read(settings).mode, FileListViewMode::Thumbnails);
  EXPECT_EQ(FileListView::Read(settings).thumbnailPixels, 200);
  // "9" is a number but neither a known mode nor a size in range, so each setting falls back to
  // its default.
  for (const char* bad : {"9", "-1", "x"}) {
    settings.WriteString("FileList", "ViewMode", bad);
    settings.WriteString("FileList", "ThumbnailSize", bad);
    EXPECT_EQ(FileListView::Read(settings).mode, FileListViewMode::Details) << bad;
    EXPECT_EQ(FileListView::Read(settings).thumbnailPixels, 128) << bad;
  }
  // A size that is too large is read as the default 128 and not cut down to the largest, unlike a
  // size changed by the wheel.
  settings.WriteString("FileList", "ThumbnailSize", "1000");
  EXPECT_EQ(FileListView::Read(settings).thumbnailPixels, 128);
}

// A step of 120 changes the size by 16 pixels, and parts of a step count in proportion: 15 gives
// 15 * 16 / 120 = 2, so 128 becomes 130. The result is held between 64 and 256: 250 + 16 = 266
// ends at 256, and 70 - 16 = 54 at 64.
TEST(FileListView, TheWheelChangesTheSizeWithinItsRange) {
  const struct {
    int pixels, delta, expected;
  } cases[] = {{128, 120, 144}, {128, -120, 112}, {128, 240, 160}, {128, 15, 130},
               {250, 120, 256}, {70, -120, 64},   {64, -1200, 64}, {128, 0, 128}};
  for (const auto& c : cases) {
    EXPECT_EQ(ThumbnailPixelsAfterWheel(c.pixels, c.delta), c.expected) << c.pixels << " " << c.delta;
  }
}

}  // namespace
}  // namespace tarvo
