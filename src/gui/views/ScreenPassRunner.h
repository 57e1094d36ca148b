#pragma once
// Runs the screen passes of the drawing views, one at a time, on a worker
// thread into an offscreen image, so that the user-interface thread can see
// input arrive while a long picture is drawn.
//
// While a pass runs, an application-wide event filter looks at every event
// before it is delivered. A button press, release, double click or key press
// is noted in the pass's input record, which the pass asks after every so
// many entities and stops for as the render rule says; the event itself is
// held back until the pass has ended, so that the press then acts on a
// document no pass is reading. Mouse moves, paints and the views' own timers
// go through at once (they only read the picture already shown); every other
// event also waits for the pass to end, interrupting nothing.
#include <QObject>
#include <functional>
#include <thread>

#include "core/views/InputRecord.h"

namespace tarvo {

class ScreenPassRunner final : public QObject {
  Q_OBJECT

 public:
  struct Job {
    const QObject* owner = nullptr;            // the view the pass draws for
    std::function<void(InterruptTest&)> draw;  // on the worker thread
    std::function<void()> finished;            // on the interface thread, after draw
  };

  static ScreenPassRunner& Instance();

  // Starts the pass; false while another one runs (PassEnded says when to ask again).
  bool Start(Job job);
  bool Running() const { return worker_.joinable(); }
  bool RunningFor(const QObject* owner) const { return Running() && job_.owner == owner; }
  // Waits for the running pass, if any, and runs its finish.
  void Finish();

  // The input noted for the running pass.
  const InputRecord& Input() const { return input_; }

 signals:
  void PassEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ScreenPassRunner();
  ~ScreenPassRunner() override;
  Q_INVOKABLE void WorkerDone();

  Job job_;
  std::thread worker_;
  InputRecord input_;
};

}  // namespace tarvo
