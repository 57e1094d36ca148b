#include "PostedInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "GuiHarness.h"

namespace tarvo::testing {

void PostClick(QWidget* target, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const QPoint global = target->mapToGlobal(at);
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, button, button, modifiers));
  QCoreApplication::postEvent(target,
                              new QMouseEvent(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, modifiers));
  ProcessEvents();
}

void PostDoubleClick(QWidget* target, QPoint at) {
  const QPoint global = target->mapToGlobal(at);
  const auto post = [&](QEvent::Type type, Qt::MouseButtons held) {
    QCoreApplication::postEvent(target, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
  };
  post(QEvent::MouseButtonPress, Qt::LeftButton);
  post(QEvent::MouseButtonRelease, Qt::NoButton);
  post(QEvent::MouseButtonDblClick, Qt::LeftButton);
  post(QEvent::MouseButtonRelease, Qt::NoButton);
  ProcessEvents();
}

void PostClickOnButton(QDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == text) return PostClick(button, button->rect().center(), Qt::LeftButton);
  }
  ADD_FAILURE() << "no button " << text.toStdString();
}

void WithModalDialog(const std::function<void(QDialog&)>& script, const std::function<void()>& action) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ran = true;
    script(*dialog);
  });
  action();
  EXPECT_TRUE(ran) << "no dialog was shown";
}

}  // namespace tarvo::testing
