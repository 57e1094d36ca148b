#pragma once
// The thread that draws one view's screen passes. The view hands it a pass;
// the thread draws it into a picture of its own and hands the picture back
// through the view's delivery, which queues it to the interface thread. A new
// pass abandons the one drawing (it ends at its next look) and replaces one
// still waiting, so the thread always goes on to what the view wants now.
//
// Nothing here waits for the thread: a view that closes abandons its pass and
// leaves the thread to end on its own; the thread reads only its pass (the
// request shares the drawing's tables, the picture is its own), and what has
// ended is joined later, at the latest when the application goes.
#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/views/InputRecord.h"

namespace tarvo {

class ScreenPassWorker {
 public:
  struct Pass {
    std::uint64_t generation = 0;
    std::shared_ptr<InputRecord> input;          // what the pass is told about, and whether it is still wanted
    std::function<QImage(InterruptTest&)> draw;  // on the worker thread
  };
  // Called on the worker thread, never after the worker was destroyed. A
  // null picture: the pass ran out of memory (the thread goes on serving).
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
  // Abandons what is drawing or waiting and lets the thread end on its own;
  // nothing is delivered from then on and nothing more is drawn.
  void Close();

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace tarvo
