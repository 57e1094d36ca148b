#pragma once
// What draws one view's screen passes: a task of the shared pool, one at a
// time. The view hands it a pass; the task draws it into a picture of its own
// and hands the picture back through the view's delivery, which queues it to
// the interface thread. A new pass abandons the one drawing (it ends at its
// next look) and replaces one still waiting, so the worker always goes on to
// what the view wants now.
//
// Nothing here waits for the pool: a view that closes abandons its pass and
// leaves the task to end on its own; the task reads only its pass (the
// request shares the drawing's tables, the picture is its own). Before the
// application goes, the pool is left to finish what still runs.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/views/InputRecord.h"

namespace tarvo {

class ScreenPassWorker {
 public:
  struct Pass {
    std::uint64_t generation = 0;
    std::shared_ptr<InputRecord> input;          // what the pass is told about, and whether it is still wanted
    std::function<QImage(InterruptTest&)> draw;  // on a thread of the pool
  };
  // Called on the pool's thread, never after the worker was closed. A null
  // picture: the pass ran out of memory (the worker goes on serving).
  using Delivery = std::function<void(std::uint64_t generation, QImage picture)>;

  explicit ScreenPassWorker(Delivery deliver);
  // Close()s.
  ~ScreenPassWorker();
  ScreenPassWorker(const ScreenPassWorker&) = delete;
  ScreenPassWorker& operator=(const ScreenPassWorker&) = delete;

  // Draws pass next: the one drawing is abandoned, one waiting dropped.
  void Submit(Pass pass);
  // Abandons what is drawing or waiting; nothing is delivered for it.
  void AbandonAll();
  // Abandons what is drawing or waiting and lets the task end on its own;
  // nothing is delivered from then on and nothing more is drawn.
  void Close();

 private:
  struct Shared;
  // The task: draws the passes waiting, one after the other, until none is.
  static void Run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
};

}  // namespace tarvo
