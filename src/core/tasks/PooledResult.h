#pragma once
// A piece of work handed to the pool whose result one owner takes later. If
// no thread has begun it by then, the owner does it itself, so that taking
// the result never waits for a task queued behind others; the task, when it
// comes up, finds the work taken and ends. A piece the pool cannot take
// (memory ran out while it was posted) is done when its result is taken.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <utility>

#include "core/tasks/TaskPool.h"

namespace tarvo {

template <typename T>
class PooledResult {
 public:
  PooledResult(TaskPool& pool, std::function<T()> work) : state_(std::make_shared<State>()) {
    state_->work = std::move(work);
    try {
      pool.Post([state = state_] { state->Run(); });
    } catch (const std::bad_alloc&) {
      // Left for Take.
    }
  }
  // A result never taken is dropped; a task that has not begun never does it.
  ~PooledResult() {
    if (!state_) return;
    std::lock_guard lock(state_->mutex);
    if (state_->stage == Stage::Waiting) state_->stage = Stage::Dropped;
    state_->work = nullptr;
  }
  PooledResult(PooledResult&&) noexcept = default;
  PooledResult& operator=(PooledResult&&) = delete;

  // The result, once; what the work threw is thrown here.
  T Take() {
    State& state = *state_;
    {
      std::unique_lock lock(state.mutex);
      if (state.stage == Stage::Running) state.done.wait(lock, [&] { return state.stage == Stage::Done; });
    }
    state.Run();  // does the work here unless a thread has done it
    std::lock_guard lock(state.mutex);
    if (state.failure) std::rethrow_exception(state.failure);
    return std::move(*state.result);
  }

 private:
  enum class Stage { Waiting, Running, Done, Dropped };
  struct State {
    std::mutex mutex;
    std::condition_variable done;
    Stage stage = Stage::Waiting;
    std::function<T()> work;
    std::optional<T> result;
    std::exception_ptr failure;

    void Run() {
      std::function<T()> taken;
      {
        std::lock_guard lock(mutex);
        if (stage != Stage::Waiting) return;
        stage = Stage::Running;
        taken = std::move(work);
      }
      std::optional<T> made;
      std::exception_ptr thrown;
      try {
        made.emplace(taken());
      } catch (...) {
        thrown = std::current_exception();
      }
      taken = nullptr;
      {
        std::lock_guard lock(mutex);
        result = std::move(made);
        failure = thrown;
        stage = Stage::Done;
      }
      done.notify_all();
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace tarvo
