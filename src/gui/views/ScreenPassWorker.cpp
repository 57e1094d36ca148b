#include "gui/views/ScreenPassWorker.h"

#include <new>

#include "platform/ApplicationPool.h"

namespace tarvo {

struct ScreenPassWorker::Shared {
  Delivery deliver;
  mutable std::mutex mutex;
  std::optional<Pass> waiting;
  std::shared_ptr<InputRecord> drawing;  // the input of the pass being drawn
  bool running = false;                  // the task is posted or drawing
  bool closing = false;
};

ScreenPassWorker::ScreenPassWorker(Delivery deliver) : shared_(std::make_shared<Shared>()) {
  shared_->deliver = std::move(deliver);
}

ScreenPassWorker::~ScreenPassWorker() { Close(); }

void ScreenPassWorker::Close() {
  std::lock_guard lock(shared_->mutex);
  shared_->closing = true;
  if (shared_->drawing) shared_->drawing->Abandon();
  if (shared_->waiting) shared_->waiting->input->Abandon();
  shared_->waiting.reset();
}

void ScreenPassWorker::Submit(Pass pass) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closing) return;
    if (shared_->drawing) shared_->drawing->Abandon();
    if (shared_->waiting) shared_->waiting->input->Abandon();
    shared_->waiting = std::move(pass);
    if (shared_->running) return;  // the task takes it once the pass drawing ends
    shared_->running = true;
  }
  // Passes of closed views may still be drawing when the application ends:
  // they end at their next look, before its fonts and devices go.
  ApplicationPool().Post([shared = shared_] { Run(shared); });
}

void ScreenPassWorker::AbandonAll() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->drawing) shared_->drawing->Abandon();
  if (shared_->waiting) shared_->waiting->input->Abandon();
  shared_->waiting.reset();
}

void ScreenPassWorker::Run(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  while (!shared->closing && shared->waiting) {
    Pass pass = std::move(*shared->waiting);
    shared->waiting.reset();
    shared->drawing = pass.input;
    lock.unlock();
    QImage picture;
    try {
      picture = pass.draw(*pass.input);
    } catch (const std::bad_alloc&) {
      // The picture stays null; left to the pool's thread, this would end the program.
    }
    pass.draw = nullptr;  // what the pass held goes with it, on this thread
    lock.lock();
    shared->drawing.reset();
    // Delivered under the lock, so that a closing view (which takes the lock
    // first) is never called after it has gone.
    if (!shared->closing && !pass.input->IsAbandoned()) shared->deliver(pass.generation, std::move(picture));
  }
  shared->running = false;
}

}  // namespace tarvo
