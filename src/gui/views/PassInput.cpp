#include "gui/views/PassInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvo {

PassInput& PassInput::Instance() {
  // Owned by the application, whose event filter it is.
  static PassInput* input = new PassInput;
  return *input;
}

PassInput::PassInput() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
}

std::shared_ptr<InputRecord> PassInput::NewRecord() {
  std::erase_if(records_, [](const std::weak_ptr<InputRecord>& r) { return r.expired(); });
  auto record = std::make_shared<InputRecord>();
  records_.push_back(record);
  return record;
}

std::optional<PendingInput> PassInput::PendingInputOf(const QEvent& event) {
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
    case QEvent::ShortcutOverride:  // a key that a shortcut takes comes as this alone
      return PendingInput::KeyDown;
    default:
      return std::nullopt;
  }
}

bool PassInput::eventFilter(QObject* watched, QEvent* event) {
  if (const auto input = PendingInputOf(*event)) {
    for (const std::weak_ptr<InputRecord>& weak : records_) {
      if (const std::shared_ptr<InputRecord> record = weak.lock()) record->Note(*input);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvo
