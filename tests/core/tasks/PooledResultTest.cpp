#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/tasks/PooledResult.h"

namespace tarvo {
namespace {

TEST(PooledResult, ThePoolsThreadDoesTheWorkAndTheOwnerTakesItsResult) {
  TaskPool pool(2);
  std::thread::id ranOn;
  PooledResult<std::string> result(pool, [&] {
    ranOn = std::this_thread::get_id();
    return std::string("piece");
  });
  pool.WaitIdle();
  EXPECT_EQ(result.Take(), "piece");
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

// The pool's one thread is held: taking the result does the work here,
// never waiting for the task queued behind, which then does nothing.
TEST(PooledResult, WorkNoThreadHasBegunIsDoneByTheOwner) {
  TaskPool one(1);
  std::mutex gate;
  gate.lock();
  one.Post([&] { std::lock_guard held(gate); });
  std::atomic<int> runs{0};
  std::thread::id ranOn;
  PooledResult<int> result(one, [&] {
    ++runs;
    ranOn = std::this_thread::get_id();
    return 7;
  });
  EXPECT_EQ(result.Take(), 7);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  gate.unlock();
  one.WaitIdle();
  EXPECT_EQ(runs.load(), 1);
}

TEST(PooledResult, WhatTheWorkThrowsIsThrownToTheOwner) {
  TaskPool one(1);
  PooledResult<int> result(one, []() -> int { throw std::runtime_error("no memory"); });
  EXPECT_THROW(result.Take(), std::runtime_error);
}

TEST(PooledResult, AResultDroppedBeforeAnyThreadBeganIsNeverWorkedOut) {
  TaskPool one(1);
  std::mutex gate;
  gate.lock();
  one.Post([&] { std::lock_guard held(gate); });
  std::atomic<int> runs{0};
  {
    PooledResult<int> dropped(one, [&] { return ++runs; });
  }
  gate.unlock();
  one.WaitIdle();
  EXPECT_EQ(runs.load(), 0);
}

}  // namespace
}  // namespace tarvo
