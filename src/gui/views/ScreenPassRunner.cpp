#include "gui/views/ScreenPassRunner.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>

#include "gui/views/CJwView.h"

namespace tarvo {
namespace {

// The input the pass is told about, if the event is one.
std::optional<PendingInput> PendingInputOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto button = static_cast<const QMouseEvent&>(event).button();
      if (button == Qt::RightButton) return PendingInput::RightButtonDown;
      if (button != Qt::LeftButton) return std::nullopt;
      return event.type() == QEvent::MouseButtonPress ? PendingInput::LeftButtonDown
                                                      : PendingInput::LeftButtonDoubleClick;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) return PendingInput::LeftButtonUp;
      return std::nullopt;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      return PendingInput::KeyDown;
    default:
      return std::nullopt;
  }
}

// Events that read nothing a pass writes, delivered while it runs.
bool PassesDuringPass(const QObject* watched, const QEvent& event) {
  switch (event.type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
    // Objects made or polished on the way to an input event.
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::Polish:
    case QEvent::PolishRequest:
      return true;
    case QEvent::Timer:
      return qobject_cast<const CJwView*>(watched) != nullptr;
    default:
      return false;
  }
}

}  // namespace

ScreenPassRunner& ScreenPassRunner::Instance() {
  // Owned by the application, which ends a running pass before it goes.
  static ScreenPassRunner* runner = new ScreenPassRunner;
  return *runner;
}

ScreenPassRunner::ScreenPassRunner() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
}

ScreenPassRunner::~ScreenPassRunner() { Finish(); }

bool ScreenPassRunner::Start(Job job) {
  if (Running()) return false;
  job_ = std::move(job);
  input_.Clear();
  worker_ = std::thread([this] {
    job_.draw(input_);
    QMetaObject::invokeMethod(this, "WorkerDone", Qt::QueuedConnection);
  });
  return true;
}

void ScreenPassRunner::Finish() {
  if (!Running()) return;
  worker_.join();
  Job ended = std::move(job_);
  job_ = {};
  input_.Clear();
  if (ended.finished) ended.finished();
  emit PassEnded();
}

void ScreenPassRunner::WorkerDone() { Finish(); }

bool ScreenPassRunner::eventFilter(QObject* watched, QEvent* event) {
  if (!Running() || PassesDuringPass(watched, *event)) return false;
  if (const auto input = PendingInputOf(*event)) input_.Note(*input);
  Finish();
  return false;
}

}  // namespace tarvo
