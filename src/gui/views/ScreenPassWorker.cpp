#include "gui/views/ScreenPassWorker.h"

#include <QCoreApplication>
#include <atomic>
#include <list>
#include <new>

namespace tarvo {

struct ScreenPassWorker::Shared {
  Delivery deliver;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::optional<Pass> waiting;
  std::shared_ptr<InputRecord> drawing;  // the input of the pass being drawn
  bool closing = false;
  std::atomic<bool> ended{false};
};

namespace {

// The threads of closed views: each ends on its own, soon after its view
// abandoned its pass. Those that have ended are joined whenever a view comes
// or goes; the rest when the application goes.
class EndedThreads {
 public:
  static EndedThreads& Instance() {
    static EndedThreads threads;
    return threads;
  }

  void Adopt(std::thread thread, std::shared_ptr<const std::atomic<bool>> ended) {
    std::lock_guard lock(mutex_);
    threads_.push_back({std::move(thread), std::move(ended)});
  }

  void JoinEnded() {
    std::lock_guard lock(mutex_);
    std::erase_if(threads_, [](Adopted& a) {
      if (!a.ended->load()) return false;
      a.thread.join();
      return true;
    });
  }

  void JoinAll() {
    std::lock_guard lock(mutex_);
    for (Adopted& a : threads_) a.thread.join();
    threads_.clear();
  }

  ~EndedThreads() { JoinAll(); }

 private:
  EndedThreads() {
    // Before the application's own teardown, while every font and device a
    // pass may still use is there.
    qAddPostRoutine([] { Instance().JoinAll(); });
  }

  struct Adopted {
    std::thread thread;
    std::shared_ptr<const std::atomic<bool>> ended;
  };
  std::mutex mutex_;
  std::list<Adopted> threads_;
};

}  // namespace

ScreenPassWorker::ScreenPassWorker(Delivery deliver) : shared_(std::make_shared<Shared>()) {
  shared_->deliver = std::move(deliver);
  EndedThreads::Instance().JoinEnded();
  thread_ = std::thread(Run, shared_);
}

ScreenPassWorker::~ScreenPassWorker() { Close(); }

void ScreenPassWorker::Close() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closing = true;
    if (shared_->drawing) shared_->drawing->Abandon();
    if (shared_->waiting) shared_->waiting->input->Abandon();
    shared_->waiting.reset();
  }
  shared_->wake.notify_one();
  // The flag lives as long as the adopted thread, whatever becomes of shared_.
  auto ended = std::shared_ptr<const std::atomic<bool>>(shared_, &shared_->ended);
  EndedThreads::Instance().Adopt(std::move(thread_), std::move(ended));
  EndedThreads::Instance().JoinEnded();
}

void ScreenPassWorker::Submit(Pass pass) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closing) return;
    if (shared_->drawing) shared_->drawing->Abandon();
    if (shared_->waiting) shared_->waiting->input->Abandon();
    shared_->waiting = std::move(pass);
  }
  shared_->wake.notify_one();
}

void ScreenPassWorker::AbandonAll() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->drawing) shared_->drawing->Abandon();
  if (shared_->waiting) shared_->waiting->input->Abandon();
  shared_->waiting.reset();
}

void ScreenPassWorker::Run(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->closing || shared->waiting; });
    if (shared->closing) break;
    Pass pass = std::move(*shared->waiting);
    shared->waiting.reset();
    shared->drawing = pass.input;
    lock.unlock();
    QImage picture;
    try {
      picture = pass.draw(*pass.input);
    } catch (const std::bad_alloc&) {
      // The picture stays null; left to the thread, this would end the program.
    }
    pass.draw = nullptr;  // what the pass held goes with it, on this thread
    lock.lock();
    shared->drawing.reset();
    // Delivered under the lock, so that a closing view (which takes the lock
    // first) is never called after it has gone.
    if (!shared->closing && !pass.input->IsAbandoned()) shared->deliver(pass.generation, std::move(picture));
  }
  lock.unlock();
  shared->ended.store(true);
}

}  // namespace tarvo
